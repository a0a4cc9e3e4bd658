import { describe, expect, it } from "vitest";
import { newerFileHeadline, newerFileNoticeOf } from "./newerFileNotice";

describe("the newer-file notice", () => {
  it.each([
    ["a saving version", { savedBy: "1.12.0" }, "This project was saved by a newer Quillmere (1.12.0)."],
    ["no saving version", { savedBy: null }, "This project was saved by a newer Quillmere."],
    ["a blank saving version", { savedBy: "  " }, "This project was saved by a newer Quillmere."],
    ["a saving version that is not text", { savedBy: 12 }, "This project was saved by a newer Quillmere."],
    ["an empty detail", {}, "This project was saved by a newer Quillmere."],
  ])("with %s", (_name, detail, headline) => {
    const notice = newerFileNoticeOf(detail);
    expect(notice).not.toBeNull();
    expect(newerFileHeadline(notice!)).toBe(headline);
  });

  it.each([null, undefined, "1.12.0"])("is cleared by the detail %j", (detail) => {
    expect(newerFileNoticeOf(detail)).toBeNull();
  });
});
