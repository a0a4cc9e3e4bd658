import { describe, expect, it } from "vitest";
import type { ProseObject } from "../../objects";
import { objectChoices } from "./objectChoices";

const obj = (name: string, aliases: string[] = [], cardUids: string[] = []): ProseObject => ({
  id: name,
  name,
  aliases,
  kind: null,
  cardUids,
});
const list = [obj("Locket"), obj("The brass key", ["old key"], ["u1"]), obj("Key (old)"), obj("anchor")];
const names = (c: { object: ProseObject; onScene: boolean }[]) => c.map((x) => (x.onScene ? `${x.object.name}*` : x.object.name));

describe("the popover's objects for a phrase", () => {
  it.each([
    ["the phrase names an object by its name without the article", "the Brass Key turned", ["The brass key*"], "the Brass Key turned"],
    ["another name counts too", "her old key", ["The brass key*"], "her old key"],
    ["a name full of pattern signs neither throws nor matches loosely", "key (old)", ["Key (old)"], null],
    ["nothing named: every object under one list, a new one offered", "a lantern", [], "a lantern"],
  ])("%s", (_, phrase, named, newName) => {
    const c = objectChoices(list, phrase, "u1");
    expect(names(c.named)).toEqual(named);
    expect(c.named.length + c.others.length).toBe(list.length);
    expect(c.newName).toBe(newName);
  });

  it("lists the others by name in any case, each marked when it is on this scene", () => {
    expect(names(objectChoices(list, "Locket", "u1").others)).toEqual(["anchor", "Key (old)", "The brass key*"]);
    expect(names(objectChoices(list, "Locket", "u2").others)).toEqual(["anchor", "Key (old)", "The brass key"]);
  });
});
