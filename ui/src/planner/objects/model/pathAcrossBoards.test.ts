import { describe, expect, it } from "vitest";
import { pathAcrossBoards } from "./pathAcrossBoards";
import { sceneBoard, taggedObject } from "./testObjects";

const active = sceneBoard(2);
const second = sceneBoard(3, [], {
  id: "b2",
  name: "Second Draft",
  slotUids: ["v0", "v1", "v2"],
  slotStacks: [[-1], null, null],
  stackUids: [["v0a"], null, null],
  titles: ["Arrival", null, "The Vault"],
  stackTitles: [["A cab in the rain"], null, null],
});

describe("an object's path on the other boards", () => {
  const object = taggedObject("Key", ["u1", "v2"]);
  const [onSecond, ...rest] = pathAcrossBoards(object, [active, second], "b1");

  it("leaves the active board to the main path and keeps the others in project order", () => {
    expect(rest).toEqual([]);
    expect(onSecond.boardName).toBe("Second Draft");
  });

  it("names the tagged scenes with their labels and titles", () => {
    expect(onSecond.tagged.map((s) => [s.uid, s.title])).toEqual([["v2", "The Vault"]]);
    expect(onSecond.tagged[0].label).toMatch(/^Scene /);
  });

  it("offers the untagged scenes in board order, a slot's stack cards after its own card", () => {
    expect(onSecond.untagged.map((s) => [s.uid, s.title])).toEqual([
      ["v0", "Arrival"],
      ["v0a", "A cab in the rain"],
      ["v1", ""],
    ]);
  });

  it("lists a board even when the object is on none of its scenes", () => {
    const [b] = pathAcrossBoards(taggedObject("Coin", []), [active, second], "b1");
    expect(b.tagged).toEqual([]);
    expect(b.untagged).toHaveLength(4);
  });
});
