// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../../kit/storage";
import { testRoot } from "../../../kit/testing/testRoot";
import type { LibraryFetch } from "../../../cardvault";
import { LibraryFetchProvider } from "../data/LibraryData";
import { LibraryProviders } from "../favourites/FavouritesProviders";
import { SeaPage } from "./SeaPage";

const t = testRoot();

const card = (id: number, lensName: string, level: string, title: string, extra: Record<string, unknown> = {}) => ({
  id,
  cardNum: `P${id}`,
  lensName,
  lensColor: "#0ea5e9",
  level,
  title,
  subtitle: "",
  intensity: "Active",
  definition: `What ${title} means.`,
  powerLogic: 7,
  powerEmpathy: 2,
  powerSuspense: 4,
  ...extra,
});

const CARDS = [
  card(1, "Power", "Anchor", "The Need to Win"),
  card(2, "Attachment", "Terminal", "<b>Clinging</b>", { thinker: "A. Thinker" }),
  card(3, "Social Mechanics", "Anchor", "Borrowed Faces"),
];

const json = (body: unknown) => new Response(JSON.stringify(body), { status: 200, headers: { "content-type": "application/json" } });

const answering: LibraryFetch = async (path, init) => {
  if (path === "/api/psych-cards/surface") return json({ cards: CARDS, totalCount: CARDS.length });
  if (path === "/api/psych-cards/by-ids") {
    const id = (JSON.parse(init?.body ?? "{}") as { ids: number[] }).ids[0];
    return json({ data: [{ ...CARDS.find((c) => c.id === id), psychChain: "want | fear |hide", generates: ["Envy"] }] });
  }
  throw new TypeError("offline");
};

async function render(fetch: LibraryFetch, search = "") {
  await act(async () =>
    t.root.render(
      <LibraryFetchProvider fetch={fetch}>
        <LibraryProviders storage={new MemoryStorage()}>
          <SeaPage pathname="/sea/surface" search={search} />
        </LibraryProviders>
      </LibraryFetchProvider>,
    ),
  );
}

const titles = () => [...t.host.querySelectorAll(".qm-ptile-title")].map((e) => e.textContent);
const buttonNamed = (text: string) => [...t.host.querySelectorAll("button")].find((b) => b.textContent?.includes(text))!;

describe("a sea page", () => {
  it("lists the depth's cards, filters them by level, question and search, and says how many are left", async () => {
    await render(answering);
    expect(titles()).toEqual(["The Need to Win", "<b>Clinging</b>", "Borrowed Faces"]);
    // A pack's text stays text.
    expect(t.host.querySelector(".qm-ptile-title b")).toBeNull();
    expect(buttonNamed("The Seed").textContent).toBe("The Seed (2)");

    act(() => buttonNamed("The Seed").click());
    expect(titles()).toEqual(["The Need to Win", "Borrowed Faces"]);
    expect(t.host.querySelector(".qm-count-line")?.textContent).toBe("2 cards · The Seed");

    act(() => buttonNamed("All").click());
    act(() => buttonNamed("Explore").click());
    act(() => buttonNamed("What makes people unable to leave?").click());
    expect(titles()).toEqual(["<b>Clinging</b>"]);
    expect(t.host.textContent).toContain("Showing cards relevant to your selection.");
    // Closing the questions clears them.
    act(() => buttonNamed("Explore").click());
    expect(titles()).toHaveLength(3);
  });

  it("keeps only the lens the address names", async () => {
    await render(answering, "?lens=Power");
    expect(titles()).toEqual(["The Need to Win"]);
  });

  it("opens a card whole, fetched by its id", async () => {
    await render(answering);
    await act(async () => (t.host.querySelectorAll<HTMLElement>(".qm-ptile")[0] as HTMLElement).click());
    const full = document.querySelector(".qm-pfull")!;
    expect(full.querySelector(".qm-full-title")?.textContent).toBe("The Need to Win");
    expect([...full.querySelectorAll(".qm-flow-step")].map((e) => e.textContent)).toEqual(["want", "fear", "hide"]);
    expect(full.textContent).toContain("Generates");
  });

  it("says so when the library cannot answer, with a way to try again", async () => {
    await render(async () => Promise.reject(new TypeError("offline")));
    expect(t.host.querySelector('[role="alert"]')?.textContent).toContain("The card library is not available right now.");
    expect(buttonNamed("Try again")).toBeTruthy();
  });
});
