import { describe, expect, it } from "vitest";
import type { MentionFinding } from "../../../mentions";
import { applyMentions, type ObjectMatch } from "./objectMentions";
import { taggedObject } from "./testObjects";

const at = (uid: string, slotIdx = 0): ObjectMatch => ({ slotIdx, stackIdx: null, uid });

describe("applying object mentions", () => {
  const key = taggedObject("Key", ["u0"]);
  const lamp = taggedObject("Lamp", []);

  it("ties each chosen object to its new cards once, leaving a card it is tied to already", () => {
    const chosen: MentionFinding<ObjectMatch>[] = [{ id: key.id, name: "Key", matches: [at("u0"), at("u2", 2), at("u2", 2), at("u3", 3)] }];
    const [k, l] = applyMentions([key, lamp], chosen);
    expect(k.cardUids).toEqual(["u0", "u2", "u3"]);
    expect(l).toBe(lamp);
  });

  it("changes nothing when nothing is chosen, or every match is tied already", () => {
    const list = [key, lamp];
    expect(applyMentions(list, [])).toEqual(list);
    const [k] = applyMentions(list, [{ id: key.id, name: "Key", matches: [at("u0")] }]);
    expect(k).toBe(key);
  });
});
