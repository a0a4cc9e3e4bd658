import { describe, expect, it } from "vitest";
import { fileUrlToPath, firstLaunchDocument } from "./launchDocuments";

describe("launch documents", () => {
  it.each([
    ["file:///home/u/My%20Novel.qlmr", "/home/u/My Novel.qlmr"],
    ["file://localhost/home/u/N.qlmr", "/home/u/N.qlmr"],
    ["file:///home/u/%E2%80%9CQuoted%E2%80%9D.qlmr", "/home/u/“Quoted”.qlmr"],
    ["file://elsewhere/home/u/N.qlmr", null],
    ["https://example.invalid/N.qlmr", null],
    ["file:///home/u/%00.qlmr", null],
    ["not a url", null],
    [42, null],
  ])("reads %j as %j", (url, path) => {
    expect(fileUrlToPath(url)).toBe(path);
  });

  it.each([
    [null, null],
    [[], null],
    [["file:///a.qlmr", "file:///b.qlmr"], "/a.qlmr"],
  ])("opens the first of %j", (answer, path) => {
    expect(firstLaunchDocument(answer)).toBe(path);
  });
});
