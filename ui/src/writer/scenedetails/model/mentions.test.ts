import { describe, expect, it } from "vitest";
import { MentionFinder, mentionAddTitle, sceneMentions, type MentionCandidates, type SceneNow } from "./mentions";

const CAST: MentionCandidates = {
  chars: [
    { name: "Mara Quell" },
    { name: "Henry Walsh", aliases: ["Doc", "the Colonel"] },
    { name: "The Ferryman" },
    { name: "Q", aliases: ["J"] },
    { name: "Tomas" },
  ],
  locations: ["Harbour Wall", "Ostend"],
  objects: [{ name: "the Lantern", aliases: ["lamp"], kind: "heirloom" }, { name: "an Ox" }, { name: "Key" }],
};

const EMPTY: SceneNow = { chars: [], location: null, objects: [], dismissed: new Set() };

function suggest(text: string, scene: Partial<SceneNow> = {}, candidates = CAST) {
  const found = new MentionFinder(candidates).find(text);
  return sceneMentions(found, { ...EMPTY, ...scene }).map((m) => `${m.kind}:${m.name}`);
}

describe("names the prose mentions", () => {
  it.each([
    ["a first name as a whole word", "Mara watched the gulls.", ["char:Mara Quell"]],
    ["a name before a possessive", "Mara's coat was wet.", ["char:Mara Quell"]],
    ["a name in capitals", "MARA! he shouted.", ["char:Mara Quell"]],
    ["not in lower case", "the mara grass bent", []],
    ["not inside a longer word", "Tamara and Maradona", []],
    ["an alias", "Doc lit his pipe.", ["char:Henry Walsh"]],
    ["an alias that is a phrase", "the Colonel nodded", ["char:Henry Walsh"]],
    ["a name after its article", "The Ferryman waited.", ["char:The Ferryman"]],
    ["not by its article alone", "The boat waited.", []],
    ["never a one-letter name or alias", "Q said to J: go.", []],
    ["a place by its whole name across a line break", "by the Harbour\nWall at dusk", ["location:Harbour Wall"]],
    ["not a place by part of its name", "the Harbour was empty", []],
    ["an object in any case without its article", "She raised the LANTERN.", ["object:the Lantern"]],
    ["an object by its alias", "a lamp in the window", ["object:the Lantern"]],
    ["an object of three letters", "the key turned", ["object:Key"]],
    ["never an object under three letters", "an ox in the road", []],
  ])("%s", (_, text, expected) => {
    expect(suggest(text)).toEqual(expected);
  });

  it.each([
    ["characters on the card are left out", { chars: ["Mara Quell"] }, ["char:Tomas", "location:Ostend"]],
    ["a card with a location is offered none", { location: "Ostend" }, ["char:Mara Quell", "char:Tomas"]],
    ["an empty location counts as none", { location: "" }, ["char:Mara Quell", "char:Tomas", "location:Ostend"]],
    ["dismissed suggestions stay hidden", { dismissed: new Set(["char:Tomas", "location:Ostend"]) }, ["char:Mara Quell"]],
  ])("%s", (_, scene, expected) => {
    expect(suggest("Mara and Tomas reached Ostend.", scene)).toEqual(expected);
  });

  it("offers at most six characters, four places and six objects", () => {
    const names = (prefix: string) => Array.from({ length: 8 }, (_, i) => `${prefix}${String.fromCharCode(97 + i)}`);
    const many: MentionCandidates = {
      chars: names("Pers").map((name) => ({ name })),
      locations: names("Town"),
      objects: names("thing").map((name) => ({ name })),
    };
    const text = [...names("Pers"), ...names("Town"), ...names("thing")].join(" ");
    const kinds = suggest(text, {}, many).map((k) => k.split(":")[0]);
    expect(kinds.filter((k) => k === "char")).toHaveLength(6);
    expect(kinds.filter((k) => k === "location")).toHaveLength(4);
    expect(kinds.filter((k) => k === "object")).toHaveLength(6);
  });

  it("answers a text it has read before from its cache, and forgets the oldest", () => {
    const finder = new MentionFinder(CAST, 2);
    const first = finder.find("Mara");
    expect(finder.find("Mara")).toBe(first);
    finder.find("Tomas");
    finder.find("Doc");
    expect(finder.find("Mara")).not.toBe(first);
    expect(finder.find("Mara")).toEqual(first);
  });

  it.each([
    [{ kind: "char", name: "Tomas" }, "Add Tomas to this scene"],
    [{ kind: "location", name: "Ostend" }, "Set location to Ostend"],
    [{ kind: "object", name: "the Lantern", objectKind: "heirloom" }, "Add the Lantern to this scene (heirloom)"],
  ] as const)("the + of %j reads %s", (mention, title) => {
    expect(mentionAddTitle(mention)).toBe(title);
  });
});
