// @vitest-environment jsdom
import { act, useImperativeHandle, forwardRef } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { BeatWriterRequest, StoryDayFeed, StoryDayFields } from "../../model/beatWriterRequest";
import { SceneDetailsHeader } from "./SceneDetailsHeader";
import { useSceneDetails, type SceneDetails } from "./useSceneDetails";

const t = testRoot(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

interface Harness {
  details: SceneDetails;
}

const Scene = forwardRef<Harness, { request: BeatWriterRequest; readProse: () => string }>(function Scene({ request, readProse }, ref) {
  const details = useSceneDetails(request, { title: request.title ?? "", synopsis: request.synopsis ?? "", readProse });
  useImperativeHandle(ref, () => ({ details }), [details]);
  return <SceneDetailsHeader details={details} group="Chapter" />;
});

function open(extra: Partial<BeatWriterRequest> = {}, prose = "") {
  const changes = { chars: [] as string[][], location: [] as (string | null)[], act: [] as (string | null)[] };
  let text = prose;
  const readProse = vi.fn(() => text);
  const handle: { current: Harness | null } = { current: null };
  const request: BeatWriterRequest = {
    note: "",
    onNoteChange: () => {},
    chars: ["Mara"],
    allChars: ["Mara", "Amara", "Tomas"],
    allLocationNames: ["Ostend"],
    actZones: ["Act 1", "Act 2"],
    actLabel: "Act 1",
    onCharsChange: (names) => changes.chars.push(names),
    onLocationChange: (name) => changes.location.push(name),
    onActTagChange: (a) => changes.act.push(a),
    ...extra,
  };
  act(() => t.root.render(<Scene ref={handle} request={request} readProse={readProse} />));
  const $ = (css: string) => t.host.querySelector<HTMLElement>(css);
  const $$ = (css: string) => [...t.host.querySelectorAll<HTMLElement>(css)];
  return {
    changes,
    readProse,
    $,
    $$,
    setProse: (next: string) => (text = next),
    edit: () => act(() => handle.current?.details.edited()),
    wait: (ms: number) => act(() => vi.advanceTimersByTime(ms)),
    mentioned: () => $$(".sd-mention .sd-chip-name").map((e) => e.textContent),
    chips: () => $$(".sd-row-chars .sd-chip-name").map((e) => e.textContent),
  };
}

function typeInto(input: HTMLInputElement, text: string) {
  act(() => {
    input.focus();
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function press(input: HTMLElement, key: string) {
  act(() => void input.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true })));
}

describe("the characters' add… field", () => {
  it.each([
    ["Enter takes the exact match before a longer name", "amara", "Enter", "Amara"],
    ["a comma takes the first row", "tom", ",", "Tomas"],
    ["Enter takes the new name when none matches", "Ines", "Enter", "Ines"],
  ])("%s", (_, typed, key, added) => {
    const w = open();
    const field = w.$(".sd-row-chars .sd-picker-input") as HTMLInputElement;
    typeInto(field, typed);
    press(field, key);
    expect(w.changes.chars).toEqual([["Mara", added]]);
    expect(w.chips()).toEqual(["Mara", added]);
    expect(field.value).toBe("");
  });

  it("lists the new name last, after the names that contain the text", () => {
    const w = open();
    typeInto(w.$(".sd-row-chars .sd-picker-input") as HTMLInputElement, "ma");
    expect(w.$$(".sd-list .sd-row").map((r) => r.textContent)).toEqual(["Amara", "Tomas", "+ New “ma”"]);
  });

  it("takes a character out with its ×", () => {
    const w = open();
    act(() => w.$(".sd-row-chars .sd-chip-x")?.click());
    expect(w.changes.chars).toEqual([[]]);
  });
});

describe("the act", () => {
  it.each([
    ["another act is taken", "Act 2", "Act 2"],
    ["the current act again takes the scene out of it", "Act 1", null],
  ])("%s", (_, zone, stored) => {
    const w = open();
    act(() => w.$(".sd-value")?.click());
    const row = w.$$(".sd-menu .sd-row").find((r) => r.textContent === zone);
    act(() => row?.click());
    expect(w.changes.act).toEqual([stored]);
    expect(w.$(".sd-value")?.textContent).toBe(stored ?? "–");
  });
});

describe("Escape in the header", () => {
  it("closes the open menu and is not left for the Beat Writer to close itself", () => {
    const w = open();
    const button = w.$(".sd-value") as HTMLElement;
    act(() => button.click());
    const e = new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true });
    act(() => void button.dispatchEvent(e));
    expect(w.$(".sd-menu")).toBeNull();
    expect(e.defaultPrevented).toBe(true);
  });

  it.each([
    ["clears a typed name first, keeping the Beat Writer open", "Ine", true],
    ["in an idle field is left to the Beat Writer", "", false],
  ])("%s", (_, typed, kept) => {
    const w = open();
    const field = w.$(".sd-row-chars .sd-picker-input") as HTMLInputElement;
    typeInto(field, typed);
    const e = new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true });
    act(() => void field.dispatchEvent(e));
    expect(e.defaultPrevented).toBe(kept);
    expect(field.value).toBe("");
  });
});

describe("the chapter", () => {
  const chapterValue = (w: ReturnType<typeof open>) => w.$$(".sd-field-pair .sd-value")[0];

  it("lists the board's chapters with the scene's own ticked, and takes a typed new name", () => {
    const asked: (string | null)[] = [];
    const w = open({ chapterTag: "Leaving", allChapterNames: ["Leaving", "Arrivals"], onChapterTagChange: (name) => asked.push(name) });
    act(() => chapterValue(w).click());
    expect(w.$$(".sd-menu .sd-row").map((r) => [r.textContent, r.classList.contains("sd-row-on")])).toEqual([
      ["Leaving", true],
      ["Arrivals", false],
    ]);
    const field = w.$(".sd-menu .sd-picker-input") as HTMLInputElement;
    typeInto(field, "Landfall");
    press(field, "Enter");
    expect(asked).toEqual(["Landfall"]);
    expect(chapterValue(w).textContent).toBe("Landfall");
  });

  it("shows what the card ends with once the planner's question is answered", () => {
    let settle: ((chapter: string | null) => void) | undefined;
    const w = open({
      chapterTag: "Leaving",
      allChapterNames: ["Leaving", "Arrivals"],
      onChapterTagChange: (_, settled) => (settle = settled),
    });
    act(() => chapterValue(w).click());
    const row = w.$$(".sd-menu .sd-row").find((r) => r.textContent === "Arrivals");
    act(() => void row?.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, cancelable: true })));
    expect(chapterValue(w).textContent).toBe("Arrivals");
    act(() => settle?.("Leaving"));
    expect(chapterValue(w).textContent).toBe("Leaving");
  });
});

describe("Mentioned · add to scene", () => {
  it("looks 350 ms after opening, then only once the prose has been still for 600 ms", () => {
    const w = open({}, "Tomas came in.");
    w.wait(349);
    expect(w.readProse).not.toHaveBeenCalled();
    w.wait(1);
    expect(w.mentioned()).toEqual(["Tomas"]);

    w.setProse("Tomas came in. Ostend was cold.");
    for (let i = 0; i < 5; i++) {
      w.edit();
      w.wait(300);
    }
    expect(w.readProse).toHaveBeenCalledTimes(1);
    w.wait(300);
    expect(w.readProse).toHaveBeenCalledTimes(2);
    expect(w.mentioned()).toEqual(["Tomas", "Ostend"]);
  });

  it("adds a character or sets the place with +, and × hides the rest until the card opens again", () => {
    const w = open({}, "Tomas and Amara reached Ostend.");
    w.wait(350);
    act(() => w.$('.sd-mention-char button[title="Add Tomas to this scene"]')?.click());
    expect(w.changes.chars).toEqual([["Mara", "Tomas"]]);
    act(() => w.$('.sd-mention-location button[title="Set location to Ostend"]')?.click());
    expect(w.changes.location).toEqual(["Ostend"]);
    expect(w.mentioned()).toEqual(["Amara"]);

    act(() => w.$('.sd-mentions button[title="Dismiss suggestions"]')?.click());
    expect(w.mentioned()).toEqual([]);
    w.edit();
    w.wait(600);
    expect(w.mentioned()).toEqual([]);
  });

  it("offers nothing the card cannot take", () => {
    const w = open({ onCharsChange: undefined, onLocationChange: undefined }, "Tomas reached Ostend.");
    w.wait(350);
    expect(w.$(".sd-mentions")).toBeNull();
  });

  it("finds a character by another name from the profile", () => {
    const w = open({ charAliases: { Tomas: ["the Captain"] } }, "the Captain stood up.");
    w.wait(350);
    expect(w.mentioned()).toEqual(["Tomas"]);
  });
});

/** A story-day feed over a plain entry, as the page's store would answer for one card. */
function dayFeed(start: StoryDayFields | null, previous: number | null, highest: number) {
  let entry = start;
  const listeners = new Set<() => void>();
  const feed: StoryDayFeed = {
    entry: () => entry,
    resolved: () =>
      entry?.flashback ? { day: null, text: "Flashback" } : { day: entry?.day ?? previous, text: `Day ${entry?.day ?? previous}` },
    previousDay: () => previous,
    highestDay: () => highest,
    set: vi.fn((next: StoryDayFields | null) => {
      entry = next;
      for (const l of listeners) l();
    }),
    subscribe: (l) => (listeners.add(l), () => void listeners.delete(l)),
  };
  return feed;
}

const click = (el: Element | null | undefined) => act(() => void el?.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const byText = (w: ReturnType<typeof open>, css: string, text: string) => w.$$(css).find((e) => e.textContent === text);

describe("the scene's story day", () => {
  it("sets the next day from the menu, keeping the time of day, and × goes back to the worked-out day", () => {
    const feed = dayFeed({ tod: "night" }, 2, 3);
    const w = open({ storyDay: feed });
    click(w.$(".sd-day .sd-value"));
    expect(w.$$(".sd-day-menu .sd-row").map((r) => r.textContent)).toEqual([
      "Same day as the scene before (Day 2)",
      "Next day (Day 3)",
      "Day 1",
      "New day (Day 4)",
      "Another day…",
      "Flashback",
      "Flash forward",
    ]);
    click(byText(w, ".sd-day-menu .sd-row", "Next day (Day 3)"));
    expect(feed.set).toHaveBeenLastCalledWith({ day: 3, flashback: false, flashForward: false, tod: "night" });
    expect(w.$(".sd-day .sd-value")?.textContent).toBe("Day 3");
    click(w.$('.sd-day [aria-label="Back to automatic"]'));
    expect(feed.set).toHaveBeenLastCalledWith(null);
    expect(w.$('.sd-day [aria-label="Back to automatic"]')).toBeNull();
  });

  it("asks for a date while a flashback has none", () => {
    const feed = dayFeed(null, 1, 1);
    const w = open({ storyDay: feed, storyDate: null, onStoryDateChange: () => {} });
    click(w.$(".sd-day .sd-value"));
    click(byText(w, ".sd-day-menu .sd-row", "Flashback"));
    expect(w.$(".sd-day-waiting")?.textContent).toMatch(/^Add a date for this flashback\./);
  });
});

describe("the scene's story date", () => {
  it("opens on story days on a board dated by days, steps the day and keeps the time", () => {
    const dates: (string | null)[] = [];
    const w = open({ storyDate: "0001-01-02T09:30:00", storyDatesAreDays: true, onStoryDateChange: (v) => dates.push(v) });
    expect(w.$(".sd-date .sd-value")?.textContent).toBe("Day 2");
    expect(w.$$(".sd-date .sd-value")[1]?.textContent).toBe("09:30");
    click(w.$(".sd-date .sd-value"));
    expect(w.$('.sd-date-tabs [aria-selected="true"]')?.textContent).toBe("Story day");
    click(w.$('[aria-label="One day later"]'));
    expect(dates).toEqual(["0001-01-03T09:30:00"]);
    expect(w.$(".sd-date .sd-value")?.textContent).toBe("Day 3");
  });

  it("moves a calendar date years back and clears it", () => {
    const dates: (string | null)[] = [];
    const w = open({ storyDate: "1925-06-14", onStoryDateChange: (v) => dates.push(v) });
    click(w.$(".sd-date .sd-value"));
    expect(w.$('.sd-date-tabs [aria-selected="true"]')?.textContent).toBe("Date");
    click(byText(w, ".sd-date-menu .sd-row", "25 years earlier"));
    click(byText(w, ".sd-date-menu .sd-row", "Clear date"));
    expect(dates).toEqual(["1900-06-14", null]);
    expect(w.$(".sd-date .sd-value")?.textContent).toBe("Add date…");
  });
});
