import { describe, expect, it } from "vitest";
import { newObjectFromPhrase, objectsOnCard, type ProseObject } from "./proseObjects";

const obj = (name: string, cardUids: string[] = []): ProseObject => ({ id: name, name, aliases: [], kind: null, cardUids });

describe("a new object from a phrase", () => {
  const list = [obj("Brass key")];
  it.each([
    ["white space collapsed and trimmed", "  the  old\nmap ", "the old map"],
    ["a name taken in another case", "BRASS KEY", null],
    ["nothing but spaces", "   ", null],
    ["60 characters", "x".repeat(60), "x".repeat(60)],
    ["61 characters", "x".repeat(61), null],
  ])("%s", (_, phrase, expected) => {
    expect(newObjectFromPhrase(phrase, list)).toBe(expected);
  });
});

describe("the objects on a card", () => {
  it("keeps the list's order and gives none to a card without a uid", () => {
    const list = [obj("Ring", ["u1"]), obj("Map", ["u2"]), obj("Key", ["u1", "u2"])];
    expect(objectsOnCard(list, "u1").map((o) => o.name)).toEqual(["Ring", "Key"]);
    expect(objectsOnCard(list, null)).toEqual([]);
    expect(objectsOnCard(list, "")).toEqual([]);
  });
});
