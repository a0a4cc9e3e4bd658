// @vitest-environment jsdom
import { createServer, type IncomingMessage, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { act } from "react";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { createLibraryFetch } from "../../../cardvault/libraryFetch";
import { onlineFetch, setLibraryService } from "../../../cardvault/onlineService";
import type { LibraryFetch } from "../../../cardvault";
import { testRoot } from "../../../kit/testing/testRoot";
import { LibraryFetchProvider } from "../data/LibraryData";
import { HelpPage } from "./HelpPage";

const t = testRoot();

// A stand-in for the online service on this computer; each test says how it answers.
let answer: (path: string, req: IncomingMessage) => { status: number; body: unknown } = () => ({ status: 404, body: {} });
const asked: { path: string; key: string | undefined }[] = [];
let server: Server;
let origin = "";

beforeAll(async () => {
  server = createServer((req, res) => {
    asked.push({ path: req.url ?? "", key: req.headers["x-qr-app-key"] as string | undefined });
    const { status, body } = answer(req.url ?? "", req);
    res.writeHead(status, { "content-type": "application/json" });
    res.end(JSON.stringify(body));
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(async () => {
  setLibraryService(null);
  await new Promise<void>((resolve) => server.close(() => resolve()));
});

// The packs answer nothing under /api/help, so every request goes on as the page's own would.
const withService = (): LibraryFetch => {
  setLibraryService({ origin, appKey: "test-key" });
  return createLibraryFetch(async () => null, onlineFetch);
};
const withoutService = (): LibraryFetch => {
  setLibraryService(null);
  return createLibraryFetch(async () => null, onlineFetch);
};

const SECTIONS = [
  {
    id: "basics",
    label: "Basics",
    articles: [
      { id: "first", label: "Your first board", html: "<p>Cards go <b>here</b>.</p><script>window.__hacked = 1</script>" },
      { id: "later/one", label: "Saving" },
    ],
  },
];

async function show(fetch: LibraryFetch, openGuide = vi.fn()) {
  await act(async () =>
    t.root.render(
      <LibraryFetchProvider fetch={fetch}>
        <HelpPage pathname="/help" openGuide={openGuide} />
      </LibraryFetchProvider>,
    ),
  );
  return openGuide;
}

const settle = () =>
  vi.waitFor(async () => {
    await act(async () => {});
    expect(t.host.querySelector(".qm-lib-loading")).toBeNull();
  });

describe("the Help page", () => {
  it("says at once that help comes from the online service when the copy has none, and offers the How-to Guide", async () => {
    const openGuide = await show(withoutService());
    await settle();
    expect(t.host.textContent).toContain("Help articles come from the online service.");
    expect(t.host.textContent).toContain("This copy of Quillmere is not connected to it.");
    expect(t.host.textContent).not.toContain("Loading…");
    await act(async () => t.host.querySelector<HTMLButtonElement>(".qm-help-offline button")!.click());
    expect(openGuide).toHaveBeenCalledOnce();
  });

  it("shows the first article sanitised, with the key sent, and asks for an article's body when it comes without one", async () => {
    asked.length = 0;
    answer = (path) =>
      path === "/api/help"
        ? { status: 200, body: SECTIONS }
        : { status: 200, body: { html: `<h2>Saving</h2><img src="x" onerror="window.__hacked = 2"><p>Ctrl+S.</p>` } };
    await show(withService());
    await settle();
    expect(t.host.querySelector(".qm-help-title")?.textContent).toBe("Your first board");
    expect(t.host.querySelector(".qm-help-body")?.innerHTML).toBe("<p>Cards go <b>here</b>.</p>");
    expect(asked).toEqual([{ path: "/api/help", key: "test-key" }]);
    await act(async () => [...t.host.querySelectorAll<HTMLButtonElement>(".qm-help-link")][1].click());
    await settle();
    expect(asked.map((a) => a.path)).toEqual(["/api/help", "/api/help/later%2Fone"]);
    expect(t.host.querySelector(".qm-help-body")?.innerHTML).toBe('<h2>Saving</h2><img src="x"><p>Ctrl+S.</p>');
    expect(t.host.querySelector(".qm-help-link.is-current")?.textContent).toBe("Saving");
    expect((window as { __hacked?: number }).__hacked).toBeUndefined();
  });

  it.each([
    ["a failing service", () => ({ status: 500, body: {} }), "The help service answered with status 500."],
    [
      "an answer that is not sections",
      () => ({ status: 200, body: { sections: "none" } }),
      "The help service sent an answer that could not be read.",
    ],
  ])("shows %s with Try again, which asks once more", async (_what, failing, message) => {
    answer = failing;
    await show(withService());
    await settle();
    expect(t.host.querySelector(".qm-lib-failure p")?.textContent).toBe(message);
    answer = (path) => (path === "/api/help" ? { status: 200, body: SECTIONS } : { status: 404, body: {} });
    await act(async () => t.host.querySelector<HTMLButtonElement>(".qm-lib-failure button")!.click());
    await settle();
    expect(t.host.querySelector(".qm-help-title")?.textContent).toBe("Your first board");
  });

  it("shows a failed article's message under its heading rather than staying on Loading…", async () => {
    answer = (path) =>
      path === "/api/help"
        ? { status: 200, body: [{ id: "s", label: "S", articles: [{ id: "gone", label: "Gone" }] }] }
        : { status: 404, body: {} };
    await show(withService());
    await settle();
    expect([t.host.querySelector(".qm-help-title")?.textContent, t.host.querySelector(".qm-lib-failure p")?.textContent]).toEqual([
      "Gone",
      "The help service answered with status 404.",
    ]);
  });
});
