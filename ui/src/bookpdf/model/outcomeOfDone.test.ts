import { describe, expect, it } from "vitest";
import { outcomeOfDone } from "./outcomeOfDone";

describe("outcomeOfDone", () => {
  it.each([
    ["a written PDF", { ok: true, path: "/h/B.pdf", pages: 212, error: null }, "saved"],
    ["a print failure", { ok: false, path: "/h/B.pdf", pages: 212, error: "The PDF could not be written." }, "failed"],
    ["a closed print window", { ok: false, path: "/h/B.pdf", pages: 0, error: null }, null],
    ["an ok that is only truthy", { ok: "yes", path: "/h/B.pdf", pages: 3, error: null }, null],
    ["a payload without an error key", { ok: false, path: "/h/B.pdf", pages: 0 }, "failed"],
    ["no payload at all", null, "failed"],
  ])("maps %s", (_label, detail, expected) => {
    expect(outcomeOfDone(detail)).toBe(expected);
  });
});
