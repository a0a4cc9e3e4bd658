import { describe, expect, it } from "vitest";
import { newEntryId, sceneEntriesOf, withMotivation, withSceneEntry, withoutMotivation, withoutSceneRef } from "./sceneEntries";

describe("entries added from a scene", () => {
  it("gets an id of the time, a hyphen and base-36 characters", () => {
    expect(newEntryId(1700000000000)).toMatch(/^1700000000000-[0-9a-z]+$/);
  });

  it("appends a fact pointing at the scene's slot and keeps the character's other entries", () => {
    const facts = { Ada: [{ id: "old", category: "skills", text: "Swims", sceneRefs: [1] }] };
    const next = withSceneEntry(facts, "Ada", { id: "f1", category: "secrets", text: "Forged the will" }, 4);
    expect(next?.Ada).toEqual([facts.Ada[0], { id: "f1", category: "secrets", text: "Forged the will", sceneRefs: [4] }]);
    expect(facts.Ada).toHaveLength(1);
  });

  it.each([undefined, -1, 1.5])("cannot add a fact to a scene whose slot is %s", (slot) => {
    expect(withSceneEntry({}, "Ada", { id: "f", category: "skills", text: "x" }, slot)).toBeNull();
  });

  it("adds and removes a motivation of the scene; a character left with none leaves the map", () => {
    const added = withMotivation({ Bo: [{ id: "b", type: "need", text: "Rest" }] }, "Ada", { id: "a", type: "fear", text: "Water" });
    expect(added).toEqual({ Bo: [{ id: "b", type: "need", text: "Rest" }], Ada: [{ id: "a", type: "fear", text: "Water" }] });
    expect(withoutMotivation(added, "Ada", "a")).toEqual({ Bo: [{ id: "b", type: "need", text: "Rest" }] });
  });

  it("unlinks an entry from the scene alone, keeping the lists beside its references in step", () => {
    const record = {
      Ada: [{ id: "f", text: "x", sceneRefs: [2, 5, 2], sceneRefStacks: [null, 1, 0], sceneRefUids: ["u2", "u5", "u2s"] }],
    };
    expect(withoutSceneRef(record, "Ada", "f", 2).Ada).toEqual([
      { id: "f", text: "x", sceneRefs: [5], sceneRefStacks: [1], sceneRefUids: ["u5"] },
    ]);
  });
});

describe("what a scene lists for its characters", () => {
  const input = {
    chars: ["Ada", "Bo"],
    slot: 3,
    motivations: { Ada: [{ id: "m1", type: "fear", text: "Deep water" }], Cy: [{ id: "m2", type: "what", text: "Off the card" }] },
    facts: {
      Ada: [
        { id: "f1", category: "secrets", text: "Here", sceneRefs: [3] },
        { id: "f2", category: "secrets", text: "Elsewhere", sceneRefs: [4] },
      ],
      Bo: [{ id: "f3", cat: "health", text: "Example form", sceneRefs: [3] }],
    },
    backstory: { Bo: [{ id: "b1", category: "trauma", text: "The fire", sceneRefs: [1, 3] }] },
  };

  it("lists the scene's motivations and the facts and backstory that point at its slot, for characters on the card", () => {
    expect(sceneEntriesOf(input).map((e) => [e.kind, e.char, e.id, e.choice.label, e.text])).toEqual([
      ["motivation", "Ada", "m1", "Fears", "Deep water"],
      ["fact", "Ada", "f1", "Secrets", "Here"],
      ["fact", "Bo", "f3", "Health", "Example form"],
      ["backstory", "Bo", "b1", "Trauma", "The fire"],
    ]);
  });

  it("lists only motivations for a card without a slot", () => {
    expect(sceneEntriesOf({ ...input, slot: undefined }).map((e) => e.kind)).toEqual(["motivation"]);
  });
});
