// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../../kit/storage";
import { testRoot } from "../../../kit/testing/testRoot";
import { WHATS_NEW, WHATS_NEW_FALLBACK, WHATS_NEW_HIDE_KEY, WHATS_NEW_SEEN_KEY } from "../model";
import { WhatsNew } from "./WhatsNew";

const t = testRoot();
const VERSION = "1.11.7";

function dialog(): HTMLElement | null {
  return t.host.querySelector<HTMLElement>('[role="dialog"]');
}

function shownTitle(): string | null | undefined {
  return t.host.querySelector(".qr-whats-new-title")?.textContent;
}

function draw(storage: MemoryStorage, openRequests = 0) {
  act(() => t.root.render(<WhatsNew storage={storage} version={VERSION} openRequests={openRequests} />));
}

function click(el: Element | null | undefined) {
  act(() => {
    el!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    el!.dispatchEvent(new MouseEvent("click", { bubbles: true }));
  });
}

function tickHide() {
  click(t.host.querySelector('.qr-whats-new-hide input[type="checkbox"]'));
}

describe("What's New", () => {
  it("opens at a first launch on its first entry, with every entry listed", () => {
    draw(new MemoryStorage());
    expect(dialog()).not.toBeNull();
    expect(shownTitle()).toBe(WHATS_NEW[0]!.title);
    expect([...t.host.querySelectorAll(".qr-whats-new-item")].map((b) => b.textContent)).toEqual(WHATS_NEW.map((e) => e.title));
  });

  it.each([
    ["Begin", () => click(t.host.querySelector(".qr-whats-new-begin"))],
    ["the backdrop", () => click(t.host.querySelector(".qr-whats-new-backdrop"))],
    ["Escape", () => act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })))],
  ])("closes on %s and records the version with the box", (_name, close) => {
    const storage = new MemoryStorage();
    draw(storage);
    tickHide();
    close();
    expect(dialog()).toBeNull();
    expect(storage.snapshot()).toEqual({ [WHATS_NEW_SEEN_KEY]: VERSION, [WHATS_NEW_HIDE_KEY]: "1" });
  });

  it("stays open on a press that starts on the card and ends on the backdrop", () => {
    draw(new MemoryStorage());
    act(() => {
      t.host.querySelector(".qr-whats-new-body")!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
      t.host.querySelector(".qr-whats-new-backdrop")!.dispatchEvent(new MouseEvent("click", { bubbles: true }));
    });
    expect(dialog()).not.toBeNull();
  });

  it("stays away at the next launch once closed with the box, and opens at the first entry when the menu asks", () => {
    const storage = new MemoryStorage();
    draw(storage);
    click(t.host.querySelectorAll(".qr-whats-new-item")[3]);
    expect(shownTitle()).toBe(WHATS_NEW[3]!.title);
    tickHide();
    click(t.host.querySelector(".qr-whats-new-begin"));

    // A new key mounts it afresh, as the next launch does.
    act(() => t.root.render(<WhatsNew key="next launch" storage={storage} version={VERSION} openRequests={0} />));
    expect(dialog()).toBeNull();
    act(() => t.root.render(<WhatsNew key="next launch" storage={storage} version={VERSION} openRequests={1} />));
    expect(shownTitle()).toBe(WHATS_NEW[0]!.title);
    // The box keeps what was stored.
    expect(t.host.querySelector<HTMLInputElement>(".qr-whats-new-hide input")!.checked).toBe(true);
  });

  it("shows the fallback picture for an entry whose picture does not load", () => {
    draw(new MemoryStorage());
    const img = () => t.host.querySelector<HTMLImageElement>(".qr-whats-new-picture img")!;
    expect(img().getAttribute("src")).toBe(WHATS_NEW[0]!.image);
    act(() => void img().dispatchEvent(new Event("error")));
    expect(img().getAttribute("src")).toBe(WHATS_NEW_FALLBACK);
    // A fallback that fails too stays as it is rather than looping.
    act(() => void img().dispatchEvent(new Event("error")));
    expect(img().getAttribute("src")).toBe(WHATS_NEW_FALLBACK);
  });

  it("takes the focus on Begin and keeps Tab inside the dialog, from Begin back to the first entry and the other way", () => {
    draw(new MemoryStorage());
    const items = t.host.querySelectorAll<HTMLElement>(".qr-whats-new-item");
    const begin = t.host.querySelector<HTMLElement>(".qr-whats-new-begin")!;
    const tab = (shiftKey: boolean) =>
      act(
        () =>
          void document.activeElement!.dispatchEvent(
            new KeyboardEvent("keydown", { key: "Tab", shiftKey, bubbles: true, cancelable: true }),
          ),
      );
    expect(document.activeElement).toBe(begin);
    tab(false);
    expect(document.activeElement).toBe(items[0]);
    tab(true);
    expect(document.activeElement).toBe(begin);
  });
});
