// @vitest-environment jsdom
import { act } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import { PlannerPage } from "../../../shell/planner/PlannerPage";
import { createMemorySession } from "../../controller/memorySession";
import { testBoard } from "../../view/testBoards";
import { testRoot } from "../../../kit/testing/testRoot";
import { pageCardCache } from "../../view/cards/cardCache";
import { resetSettings } from "../../../settings";
import { openCardDock } from "../model/dockPage";
import type { TechniqueSummary } from "../../model";
import { LibraryProviders } from "../../../library/view/favourites/FavouritesProviders";

const t = testRoot();
beforeEach(() => {
  localStorage.clear();
  resetSettings();
});

const technique = (id: number, name: string): TechniqueSummary => ({
  id,
  name,
  techniqueNumber: `1.0${id}`,
  categoryName: "Plot Mechanics",
  lensColor: null,
  pacingDelta: "Acceleration",
  cognitiveLoad: "Low",
  powerSuspense: 3,
  definition: `What ${name} does.`,
});

function mount() {
  pageCardCache.put(technique(12, "Midpoint Reversal"));
  pageCardCache.put(technique(13, "Point of No Return"));
  const here = {
    ...testBoard([{ track: "One", card: "Turn", stack: ["Under"] }, { card: "Door" }, { card: null }], { id: "here", name: "Here" }),
    slotIds: [12, -1, null],
    slotStacks: [[13], null, null],
  };
  const there = testBoard([{ card: "Far" }], { id: "there", name: "There" });
  const session = createMemorySession({ boards: [here, there], activeBoardId: "here" });
  act(() =>
    t.root.render(
      <LibraryProviders storage={localStorage}>
        <PlannerPage session={session} />
      </LibraryProviders>,
    ),
  );
  act(() => openCardDock());
  return session;
}

const tab = (label: string) =>
  [...t.host.querySelectorAll<HTMLButtonElement>(".qm-dock-tabs button")].find((b) => b.textContent?.startsWith(label))!;
const tiles = () =>
  [...t.host.querySelectorAll(".qm-dock-grid .qm-dock-tile")].map((el) => el.querySelector(".qm-dock-tile-name")?.textContent);

describe("the Card Dock on the page", () => {
  it("opens on Favourites with the tool cards and says how favourites arrive", () => {
    mount();
    expect(tab("Favourites").getAttribute("aria-selected")).toBe("true");
    expect(tiles()).toEqual(["Blank Scene Card", "Photo Card", "Note/List"]);
    expect(t.host.querySelector(".qm-dock-empty")?.textContent).toMatch(/^Click the ♥ heart icons/);
  });

  it("lists the board's library cards once each under In Track, with the scene they sit in", () => {
    mount();
    act(() => tab("In Track").click());
    expect(tab("In Track").textContent).toBe("In Track · 2");
    expect(tiles()).toEqual(["Midpoint Reversal", "Point of No Return"]);
    expect(t.host.querySelector(".qm-dock-tile-foot")?.textContent).toBe("↳ Turn");
  });

  it("parks a card from its dock button and takes it out again; Transit says where it lives", () => {
    mount();
    const dockButton = () =>
      [...t.host.querySelectorAll<HTMLButtonElement>(".qm-move-menu .qm-menu-row")].find((b) => /Card Dock$/.test(b.textContent ?? ""));
    const moveButton = () => t.host.querySelector<HTMLButtonElement>('[data-drop-slot="1"] [title$="Card Dock"]')!;
    act(() => moveButton().click());
    expect(dockButton()?.textContent).toBe("Add to the Card Dock");
    act(() => dockButton()!.click());
    expect(moveButton().title).toBe("In the Card Dock. Move to another board, or take it out of the Card Dock");
    act(() => tab("Transit").click());
    expect(tab("Transit").textContent).toBe("Transit · 1");
    expect(t.host.querySelector(".qm-transit-tile")?.textContent).toContain("This board · One");
    act(() => moveButton().click());
    expect(dockButton()?.textContent).toBe("Take out of the Card Dock");
    act(() => dockButton()!.click());
    expect(tab("Transit").textContent).toBe("Transit · 0");
    expect(t.host.querySelector(".qm-dock-empty")?.textContent).toMatch(/^Drag a card into the Card Dock/);
  });
});
