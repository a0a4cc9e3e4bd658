import { describe, expect, it } from "vitest";
import { withAlias } from "./assignAlias";

describe("withAlias", () => {
  it.each([
    { name: "joins with a comma", bio: { "also-called": "Doc; the colonel" }, alias: "Mr. Quell", want: "Doc,the colonel,Mr. Quell" },
    { name: "starts the field", bio: {}, alias: " (Ana) ", want: "(Ana)" },
    { name: "adds nothing twice, whatever the case", bio: { "also-called": "Doc" }, alias: "DOC", want: "Doc" },
  ])("$name", ({ bio, alias, want }) => {
    expect((withAlias({ Mara: bio }, "Mara", alias).Mara as Record<string, unknown>)["also-called"]).toBe(want);
  });
});
