import { describe, expect, it } from "vitest";
import { removedByStamp, sharedCopyText } from "./sharedCopyBanner";

describe("the shared-copy banner", () => {
  it.each([
    [{ at: "x", removed: ["photos", "versions"] }, ["photos", "versions"]],
    [{ removed: ["notes", 5, "", null] }, ["notes"]],
    [{ removed: "photos" }, []],
    ["photos", []],
    [null, []],
  ])("a stamp %j names %j", (stamp, removed) => {
    expect(removedByStamp(stamp)).toEqual(removed);
  });

  it("names the groups in lower case, an unknown one as itself", () => {
    expect(sharedCopyText(["characters", "photos", "maps"])).toBe(
      "This file was saved without character and location material, photos, maps. The person who made it kept the full project.",
    );
  });
});
