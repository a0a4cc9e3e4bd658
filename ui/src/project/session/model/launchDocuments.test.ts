import { describe, expect, it } from "vitest";
import { fileUrlToPath, firstLaunchDocument } from "./launchDocuments";

describe("launch documents", () => {
  it.each([
    ["file:///home/u/My%20Novel.qlmr", "/home/u/My Novel.qlmr"],
    ["file://localhost/home/u/N.qlmr", "/home/u/N.qlmr"],
    ["file:///home/u/%E2%80%9CQuoted%E2%80%9D.qlmr", "/home/u/“Quoted”.qlmr"],
    ["file:///home/u/R%C3%A9cits%20d%E2%80%99%C3%A9t%C3%A9.qlmr", "/home/u/Récits d’été.qlmr"],
    ["file:///home/u/100%25%20Draft.qlmr", "/home/u/100% Draft.qlmr"],
    ["file:///home/u/broken%E2.qlmr", null],
    ["mailto:someone@example.invalid", null],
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
