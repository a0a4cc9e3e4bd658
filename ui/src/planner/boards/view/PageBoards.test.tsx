// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { NewBoardChooser, WritingStylePicker } from "../../../clinic/starters/view";
import { PlannerController, createMemorySession } from "../../controller";
import { testBoard } from "../../view/testBoards";
import type { Board } from "../../model";
import { requestBoards, requestTrackStyle } from "../model";
import { PageBoards } from "./PageBoards";

const t = testRoot();
const VIEWS = { chooserView: NewBoardChooser, stylePicker: WritingStylePicker };

function draw(boards: Board[], activeBoardId = boards[0].id) {
  const session = createMemorySession({ boards, activeBoardId });
  const controller = new PlannerController({ session });
  act(() => t.root.render(<PageBoards session={session} controller={controller} views={VIEWS} />));
  return { session, controller };
}

const button = (label: string) => [...document.querySelectorAll<HTMLButtonElement>("button")].find((b) => b.textContent?.trim() === label);
const click = (el: HTMLElement | undefined) => act(() => el!.click());
const title = () => document.querySelector(".qm-modal-title")?.textContent ?? null;
const prose = (name: string, id: string) => ({
  ...testBoard([{ track: "Track 1", card: "A", note: "<p>She ran.</p>" }, { card: null }]),
  id,
  name,
});
const blank = (name: string, id: string) => ({ ...testBoard([{ track: "Track 1", card: "A" }, { card: null }]), id, name });

describe("the Boards popover on the page", () => {
  it("asks before deleting, and deleting the active board makes the first one left active", () => {
    // The popover stays open behind the question, so a cancel leaves it where it was.
    const { session } = draw([blank("One", "b1"), blank("Two", "b2"), blank("Three", "b3")], "b2");
    act(() => void requestBoards());
    click(document.querySelectorAll<HTMLButtonElement>('[aria-label="Delete board"]')[1]);
    expect(title()).toBe("Delete \u201cTwo\u201d?");
    click(button("Cancel"));
    expect(session.getState().boards).toHaveLength(3);
    click(document.querySelectorAll<HTMLButtonElement>('[aria-label="Delete board"]')[1]);
    click(button("Yes, delete it"));
    expect(session.getState().boards.map((b) => b.id)).toEqual(["b1", "b3"]);
    expect(session.getState().activeBoardId).toBe("b1");
  });

  it.each([
    ["a board with prose asks first, then changes", prose, true],
    ["a board with nothing written changes at once", blank, false],
  ])("restyling to Screenplay: %s", (_what, make, asks) => {
    const { session } = draw([make("Novel", "b1")]);
    act(() => void requestBoards());
    click(document.querySelector<HTMLButtonElement>('[aria-label="Book settings: name and format"]')!);
    click([...document.querySelectorAll<HTMLButtonElement>('[role="radio"]')].find((r) => r.textContent?.startsWith("Screenplay")));
    click(button("Done"));
    if (asks) {
      expect(title()).toBe("Write this book as Screenplay?");
      expect(session.getState().boards[0].writingStyle ?? null).toBeNull();
      click([...document.querySelectorAll<HTMLButtonElement>(".qm-q-choice")].find((b) => b.textContent?.startsWith("Change this board")));
    }
    expect(title()).toBeNull();
    expect(session.getState().boards[0].writingStyle).toBe("script");
  });

  it.each([
    ["Change this track to Screenplay", "script", 1],
    ["Add a new Screenplay track instead", undefined, 2],
  ])("a track with prose going to Screenplay asks first: %s", (choice, trackOneStyle, titledTracks) => {
    const { session } = draw([prose("Novel", "b1")]);
    act(() => void requestTrackStyle({ track: 0, style: "script" }));
    expect(title()).toBe("Set \u201cTrack 1\u201d to Screenplay?");
    click([...document.querySelectorAll<HTMLButtonElement>(".qm-q-choice")].find((b) => b.textContent?.startsWith(choice)));
    const board = session.getState().boards[0];
    expect(board.trackStyles?.["Track 1"]).toBe(trackOneStyle);
    expect((board.chapterTitles ?? []).filter((x) => typeof x === "string")).toHaveLength(titledTracks);
  });
});

describe("opening the popover", () => {
  it("toggles from the board button but always opens on the kind chooser from Add ▸ Board", () => {
    draw([blank("One", "b1")]);
    const shown = () => document.querySelector(".qm-boards") !== null;
    act(() => void requestBoards());
    expect(shown()).toBe(true);
    act(() => void requestBoards());
    expect(shown()).toBe(false);
    act(() => void requestBoards({ chooser: true }));
    act(() => void requestBoards({ chooser: true }));
    expect(document.querySelectorAll(".qm-new-board-kind")).toHaveLength(2);
  });
});
