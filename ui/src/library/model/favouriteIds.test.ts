import { describe, expect, it } from "vitest";
import { parseIdList, toggleId } from "./favouriteIds";

describe("stored favourites", () => {
  it.each([
    [null, []],
    ["", []],
    ["not json", []],
    ['{"a":1}', []],
    ["[3, 1, 3, 2]", [3, 1, 2]],
    ['[4, "5", -1, 1.5, null, 6]', [4, 6]],
  ])("%j reads as %j", (text, ids) => expect(parseIdList(text)).toEqual(ids));

  it("hearting, un-hearting and hearting again moves an id to the end", () => {
    let list = [1, 2, 3];
    list = toggleId(list, 1);
    expect(list).toEqual([2, 3]);
    list = toggleId(list, 1);
    expect(list).toEqual([2, 3, 1]);
  });
});
