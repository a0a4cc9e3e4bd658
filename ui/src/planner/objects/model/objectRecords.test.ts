import { describe, expect, it } from "vitest";
import { normaliseObjects } from "./normaliseObjects";
import { addFromList, namesFromList, objectLinesOf, setOnCard, updateStep } from "./objectEdits";
import { newObject, type StoryObject } from "./objectRecord";
import { taggedObject } from "./testObjects";

const PNG = "data:image/png;base64,iVBORw0KGgo=";

describe("reading the objects key", () => {
  it.each([
    [
      "a plain text history becomes one origin entry",
      { name: "Ring", history: "Forged in the north" },
      (o: StoryObject) => {
        expect(o.history).toMatchObject([{ category: "origin", text: "Forged in the north", date: null, cardUids: [] }]);
      },
    ],
    ["a blank text history becomes none", { name: "Ring", history: "   " }, (o: StoryObject) => expect(o.history).toEqual([])],
    [
      "an entry with a label reads as label: text",
      { name: "Ring", facts: [{ id: "f1", label: "Size", text: "small" }, { text: 3 }] },
      (o: StoryObject) => {
        expect(o.facts).toEqual([{ id: "f1", category: "", text: "Size: small", date: null, cardUids: [] }]);
      },
    ],
    ["older notes become the description", { name: "Ring", notes: "gold" }, (o: StoryObject) => expect(o.description).toBe("gold")],
    [
      "unknown tier falls back, unknown kind stays to be read as other",
      { name: "Ring", tier: "huge", kind: "sword" },
      (o: StoryObject) => {
        expect(o.tier).toBe("supporting");
        expect(o.kind).toBe("sword");
      },
    ],
    [
      "steps keep only known events and non-blank holders",
      {
        name: "Ring",
        steps: { u1: { event: "melted", holder: "  ", note: 4 }, u2: { event: "lost", holder: "Mara", color: "#fff" }, u3: "x" },
      },
      (o: StoryObject) => {
        expect(o.steps).toEqual({
          u1: { note: "", color: null, event: null, holder: null },
          u2: { note: "", color: "#fff", event: "lost", holder: "Mara" },
        });
      },
    ],
    [
      "card uids and plant ids drop repeats and non-texts",
      { name: "Ring", cardUids: ["a", "a", 3, "b"], plantIds: ["p", "p"] },
      (o: StoryObject) => {
        expect(o.cardUids).toEqual(["a", "b"]);
        expect(o.plantIds).toEqual(["p"]);
      },
    ],
    [
      "pictures are kept only as inline pictures",
      { name: "Ring", photo: "https://example.invalid/x.png", refPhotos: [PNG, "file:///etc/passwd", 7] },
      (o: StoryObject) => {
        expect(o.photo).toBeNull();
        expect(o.refPhotos).toEqual([PNG]);
      },
    ],
  ])("%s", (_label, stored, check) => {
    const [o] = normaliseObjects([stored], 5);
    check(o);
  });

  it("drops entries without a text name and anything that is not a list", () => {
    expect(normaliseObjects([{ name: 3 }, null, "Ring", { name: "" }], 5).map((o) => o.name)).toEqual([""]);
    expect(normaliseObjects({ name: "Ring" })).toEqual([]);
  });

  it("makes an id and a creation time where the file has none", () => {
    const [o] = normaliseObjects([{ name: "Ring" }], 1_700_000_000_000);
    expect(o.id).toMatch(/^obj-[0-9a-z]+-[0-9a-z]{5}$/);
    expect(o.createdAt).toBe(1_700_000_000_000);
  });
});

describe("steps say something or go", () => {
  const base = taggedObject("Key", ["u1"], { u1: { event: "lost" } });
  it.each([
    ["back to appears with nothing else", { event: "appears" as const }, undefined],
    ["a blank note and no event", { event: null, note: "  " }, undefined],
    ["a holder keeps it", { event: null, holder: "Mara" }, { note: "", color: null, event: null, holder: "Mara" }],
    ["a colour keeps it", { event: null, color: "#123456" }, { note: "", color: "#123456", event: null, holder: null }],
  ])("%s", (_label, change, expected) => {
    expect(updateStep(base, "u1", change).steps.u1).toEqual(expected);
  });

  it("merges a change into a card without a step", () => {
    expect(updateStep(newObject("Key", 1), "u9", { event: "used" }).steps).toEqual({
      u9: { note: "", color: null, event: "used", holder: null },
    });
  });
});

describe("tagging by name", () => {
  const list = [taggedObject("Brass Key", ["u1"])];
  it("a name in another case tags the existing object and makes none", () => {
    const out = setOnCard(list, "u2", "  brass KEY ", true);
    expect(out).toHaveLength(1);
    expect(out[0].cardUids).toEqual(["u1", "u2"]);
  });
  it("a new name makes the object on the card", () => {
    const out = setOnCard(list, "u2", " Letter ", true, 9);
    expect(out.map((o) => [o.name, o.cardUids])).toEqual([
      ["Brass Key", ["u1"]],
      ["Letter", ["u2"]],
    ]);
  });
  it("untagging removes only the card's uid; a blank name or uid changes nothing", () => {
    expect(setOnCard(list, "u1", "brass key", false)[0].cardUids).toEqual([]);
    expect(setOnCard(list, "u1", "  ", true)).toEqual(list);
    expect(setOnCard(list, "", "Ring", true)).toEqual(list);
  });
});

describe("a pasted list", () => {
  it("makes one object per new name, list marks removed, repeats in any case left out", () => {
    const text = "1. the Brass Key\n- THE BRASS KEY\n\n• Letter\n(2) Ring\n[ ] ring\nBrass key";
    expect(namesFromList(text, ["brass key"])).toEqual(["the Brass Key", "Letter", "Ring"]);
  });
  it.each([
    ["three lines naming one thing in three ways plus another", "Locket\n2. locket\n- LOCKET\nMap", ["Locket", "Map"]],
    ["a name already in the list", "Map\nmap", []],
  ])("%s", (_label, text, names) => {
    const list = names.length === 0 ? [newObject("Map", 1)] : [];
    expect(
      addFromList(list, text, 10)
        .slice(list.length)
        .map((o) => o.name),
    ).toEqual(names);
  });
});

describe("the object lines of a card", () => {
  it("names each tagged object in list order, with its event and holder", () => {
    const list = [
      taggedObject("Key", ["u1"], { u1: { event: "carried", holder: "Mara" } }),
      taggedObject(" ", ["u1"], { u1: { holder: "Ren" } }),
      taggedObject("Map", ["u1"], { u1: { event: "lost" } }),
      taggedObject("Ring", ["u2"]),
    ];
    expect(objectLinesOf(list, "u1")).toEqual(["Key (Carried, with Mara)", "Untitled object (with Ren)", "Map (Lost)"]);
    expect(objectLinesOf(list, null)).toEqual([]);
  });
});
