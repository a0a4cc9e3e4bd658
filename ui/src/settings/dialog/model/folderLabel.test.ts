import { describe, expect, it } from "vitest";
import { shortFolder } from "./folderLabel";

describe("shortFolder", () => {
  it.each([
    ["/home/ann/Dropbox/Backups", "~/Dropbox/Backups"],
    ["/Users/ann/Dropbox", "~/Dropbox"],
    ["/home/ann", "~"],
    ["/homestead/ann/x", "/homestead/ann/x"],
    ["/mnt/home/ann", "/mnt/home/ann"],
  ])("%s shows as %s", (path, shown) => {
    expect(shortFolder(path)).toBe(shown);
  });
});
