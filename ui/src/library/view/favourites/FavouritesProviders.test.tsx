// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { MemoryStorage } from "../../../kit/storage";
import { testRoot } from "../../../kit/testing/testRoot";
import { ARC_UPDATED_EVENT, BOARD_LIST_KEY } from "../../../planner/model";
import { FAVOURITES_KEY } from "../../model";
import { FavouriteHeart } from "./FavouriteHeart";
import { FavouriteToastProvider, TOAST_MS, toastPlace } from "./FavouriteToast";
import { LibraryProviders, useArcContext, useFavourites, type FavouritesApi } from "./FavouritesProviders";

const t = testRoot();

function mount(storage: Storage, probe: { api?: FavouritesApi; usages?: (id: number) => number }) {
  function Probe() {
    probe.api = useFavourites();
    const arc = useArcContext();
    probe.usages = (id) => arc.getUsages(id).length;
    return null;
  }
  act(() =>
    t.root.render(
      <LibraryProviders storage={storage}>
        <FavouriteToastProvider>
          <Probe />
          <FavouriteHeart id={7} />
          <FavouriteHeart id={9} />
        </FavouriteToastProvider>
      </LibraryProviders>,
    ),
  );
}

const hearts = () => [...document.querySelectorAll<HTMLButtonElement>(".qm-fav-heart")];

describe("favourites", () => {
  it.each([
    ["missing", null, "[]"],
    ["not JSON", "{oops", "[]"],
    ["a list", "[9, 4]", "[9,4]"],
  ])("hydrates from a %s stored text and writes the set back once read", (_, stored, written) => {
    const storage = new MemoryStorage();
    if (stored !== null) storage.setItem(FAVOURITES_KEY, stored);
    const probe: { api?: FavouritesApi } = {};
    mount(storage, probe);
    expect(probe.api?.isHydrated).toBe(true);
    expect(storage.getItem(FAVOURITES_KEY)).toBe(written);
  });

  it("a heart toggles its card with a toast, keeps the order of hearting, and the list survives a new page", () => {
    vi.useFakeTimers();
    try {
      const storage = new MemoryStorage();
      const probe: { api?: FavouritesApi } = {};
      mount(storage, probe);
      act(() => hearts()[1].click());
      act(() => hearts()[0].click());
      expect(storage.getItem(FAVOURITES_KEY)).toBe("[9,7]");
      expect(hearts()[0].getAttribute("aria-label")).toBe("Remove from favourites");
      expect(document.querySelector(".qm-fav-toast")?.textContent).toContain("Saved to favourites");
      act(() => hearts()[1].click());
      expect(document.querySelector(".qm-fav-toast")?.textContent).toContain("Removed from favourites");
      act(() => vi.advanceTimersByTime(TOAST_MS));
      expect(document.querySelector(".qm-fav-toast")).toBeNull();

      // A new page reads what the last one wrote.
      act(() => t.root.render(null));
      const again: { api?: FavouritesApi } = {};
      mount(storage, again);
      expect([...again.api!.favourites]).toEqual([7]);
    } finally {
      vi.useRealTimers();
    }
  });

  it("answers the places of a card from the stored boards, read again after the planner writes them", () => {
    const storage = new MemoryStorage();
    const boards = (slotIds: (number | null)[]) => JSON.stringify({ planners: [{ id: "b", name: "B", slotIds }] });
    storage.setItem(BOARD_LIST_KEY, boards([7, null]));
    const probe: { usages?: (id: number) => number } = {};
    mount(storage, probe);
    expect(probe.usages!(7)).toBe(1);
    storage.setItem(BOARD_LIST_KEY, boards([7, 7]));
    // Until the board list is said to have changed, the answer stays the one read.
    expect(probe.usages!(7)).toBe(1);
    act(() => window.dispatchEvent(new Event(ARC_UPDATED_EVENT)));
    expect(probe.usages!(7)).toBe(2);
  });

  it.each([
    [{ left: 100, width: 30, top: 200, bottom: 230 }, 800, { x: 115, y: 238, above: false }],
    [{ left: 100, width: 30, top: 720, bottom: 750 }, 800, { x: 115, y: 712, above: true }],
  ])("the toast of a button at %j stands at %j", (button, height, place) => expect(toastPlace(button, height)).toEqual(place));
});
