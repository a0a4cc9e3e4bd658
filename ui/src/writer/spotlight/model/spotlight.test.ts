import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../../kit/storage";
import { senseCount, senseMatch, senseWordRanges } from "./senseMatch";
import { lacksSensoryDetail, senseButtonTitle, senseTallies } from "./senseSummary";
import { SENSES } from "./senses";
import { longSentenceRanges, objectPhrases, phraseRanges } from "./spotlightViews";
import { outsideSpeech, spotlightSpans } from "./spotlightSpans";
import { SENSE_LOCK_KEY, SpotlightLockStore, VIEW_LOCKS_KEY, readSenseLock, readViewLocks } from "./spotlightLocks";

describe("sense words", () => {
  it.each([
    ["sounded", "sound", true],
    ["sounds", "sound", true],
    ["hearing", "hear", true],
    ["soundly", "sound", false],
    ["saw", "saw", true],
    ["sawing", "saw", false],
    ["lit", "lit", true],
    ["lighting", "lit", false],
    ["eyes", "eye", false],
    ["hummed", "hum", false],
    ["glowing", "glow", true],
    ["shimmered", "shimmer", true],
    ["dazzling", "dazzle", true],
    ["hazier", "hazy", true],
    ["haziness", "hazy", true],
    ["throbbing", "throb", true],
    ["gripped", "grip", true],
    ["hardly", "hard", false],
    ["harder", "hard", true],
    ["fainted", "faint", false],
    ["soundproof", "sound", false],
  ])("%s against %s: %s", (word, listWord, expected) => {
    expect(senseMatch(word, listWord)).toBe(expected);
  });

  it("counts and places the words of a sense in a text, in any case", () => {
    const text = "The Sounds of the harbour: someone whistled, then silence. Soundly asleep, nobody heard the hum.";
    expect(senseWordRanges(text, "sound").map(([a, b]) => text.slice(a, b))).toEqual(["Sounds", "whistled", "silence", "heard", "hum"]);
    expect(senseCount(text, "sound")).toBe(5);
    expect(senseCount("", "sight")).toBe(0);
  });

  it("warns of a scene of some length that calls on no sense, and titles each sense's button", () => {
    const flat = "He considered the proposal and decided it was acceptable. ".repeat(12);
    const tallies = senseTallies(flat);
    expect(tallies.map((t) => t.count)).toEqual(SENSES.map(() => 0));
    expect(lacksSensoryDetail(tallies, 108)).toBe(true);
    expect(lacksSensoryDetail(tallies, 90)).toBe(false);
    expect(lacksSensoryDetail(senseTallies(`${flat} She smelled smoke.`), 111)).toBe(false);
    expect(senseButtonTitle({ sense: "smell", label: "Smell", count: 1 }, false)).toBe("Smell: 1 word. Click to mark them in the text.");
    expect(senseButtonTitle({ sense: "touch", label: "Touch", count: 3 }, true)).toBe("Touch: 3 words. Click to clear them.");
  });
});

describe("long sentences and names", () => {
  it("marks each sentence over the limit, closing quotes included", () => {
    const long = `${Array.from({ length: 12 }, () => "word").join(" ")}.”`;
    const text = `Short one. ${long} Another short one? Yes!`;
    const ranges = longSentenceRanges(text, 10);
    expect(ranges.map(([a, b]) => text.slice(a, b))).toEqual([long]);
    expect(longSentenceRanges(text, 12)).toEqual([]);
    expect(longSentenceRanges("no closing mark at all but many words here", 5)).toEqual([[0, 42]]);
  });

  it("matches names as whole words in any case, the longer first", () => {
    const text = "Anna met Annabel; ANNA laughed. Mr Grey and Grey Town.";
    const found = phraseRanges(text, ["Anna", "Annabel", "Grey Town", "Grey", " "]).map(([a, b]) => text.slice(a, b));
    expect(found).toEqual(["Anna", "Annabel", "ANNA", "Grey", "Grey Town"]);
    expect(phraseRanges(text, [])).toEqual([]);
    expect(phraseRanges("a (b) c", ["(b)"])).toEqual([[2, 5]]);
  });

  it("takes object names and aliases without their articles and drops short ones", () => {
    expect(objectPhrases([{ name: "The brass key", aliases: ["a key", "an ox", "it"] }, { name: "Locket" }])).toEqual([
      "brass key",
      "key",
      "Locket",
    ]);
  });
});

describe("locks", () => {
  it.each([
    [{ dialogue: true, long: "yes", chars: 1, nonsense: true }, ["dialogue"]],
    [["dialogue"], []],
    ["dialogue", []],
    [null, []],
  ])("view locks stored as %j read as %j", (raw, expected) => {
    expect([...readViewLocks(raw)]).toEqual(expected);
  });

  it.each([
    [
      ["sound", "smell", "sound", "tongue", 3],
      ["sound", "smell"],
    ],
    [[], []],
    [null, null],
    [{ sound: true }, null],
  ])("a sense lock stored as %j reads as %j", (raw, expected) => {
    expect(readSenseLock(raw)).toEqual(expected);
  });

  it("writes locks through and tells every editor", () => {
    const storage = new MemoryStorage();
    const store = new SpotlightLockStore(storage);
    let heard = 0;
    store.subscribe(() => heard++);
    store.setViewLocked("dialogue", true);
    store.setViewLocked("dialogue", true);
    store.setSenseLock(["touch"]);
    expect(heard).toBe(2);
    expect(JSON.parse(storage.getItem(VIEW_LOCKS_KEY)!)).toEqual({ dialogue: true });
    expect(JSON.parse(storage.getItem(SENSE_LOCK_KEY)!)).toEqual(["touch"]);
    const again = new SpotlightLockStore(storage).get();
    expect([...again.views]).toEqual(["dialogue"]);
    expect(again.senses).toEqual(["touch"]);
    store.setViewLocked("dialogue", false);
    store.setSenseLock(null);
    expect(new SpotlightLockStore(storage).get()).toEqual({ views: new Set(), senses: null });
  });
});

describe("what the views mark in a block", () => {
  it.each([
    ["He said, “Come here.” Then left.", ["He said,", "Then left."]],
    ["“All speech.”", []],
    ['Plain "straight" quotes.', ["Plain", "quotes."]],
    ["No speech at all.", ["No speech at all."]],
  ])("outside speech in %j", (text, expected) => {
    expect(outsideSpeech(text).map(([a, b]) => text.slice(a, b))).toEqual(expected);
  });

  it("gives each view and sense its own spans", () => {
    const text = "Mara heard the bell. “Listen,” she said, and the wind roared.";
    const spans = spotlightSpans(text, {
      views: new Set(["chars", "long"]),
      senses: new Set(["sound"]),
      longSentence: 4,
      names: ["Mara"],
      objects: [],
    });
    const read = (k: Parameters<typeof spans.get>[0]) => (spans.get(k) ?? []).map(([a, b]) => text.slice(a, b));
    expect(read("chars")).toEqual(["Mara"]);
    // "bell" is not on the list; "rang" would be.
    expect(read("sound")).toEqual(["heard", "Listen", "wind", "roared"]);
    expect(read("long")).toEqual(["“Listen,” she said, and the wind roared."]);
    expect(spans.has("dialogue")).toBe(false);
  });
});
