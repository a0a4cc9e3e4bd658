// @vitest-environment node
/// <reference types="node" />
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { exportScene as scene, tickingClock } from "../testing/boardFixture";
import { exportImageA3, exportImageA4, exportPdfA4Visual, fitText, wrapLines } from "./boardPoster";

const DAY = new Date(2026, 11, 27);
const technique = tickingClock;

const scenes = Array.from({ length: 20 }, (_, i) => (i % 4 === 0 ? scene(i) : scene(i, { slot: technique, title: `<Scene & "${i}">` })));

const hasXmllint = spawnSync("xmllint", ["--version"]).status === 0;
if (!hasXmllint) console.warn("Skipping the poster well-formedness check: xmllint is not installed (Debian package libxml2-utils).");
const dir = mkdtempSync(join(tmpdir(), "qm-poster-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

describe("fitting text", () => {
  it.each([
    ["short", 100, 10, "short"],
    ["a much longer title", 44, 10, "a much …"],
  ])("%s in %i px at %i px", (text, width, size, out) => {
    expect(fitText(text, width, size)).toBe(out);
  });

  it("wraps to the line limit and cuts the last line", () => {
    expect(wrapLines("one two three four five six", 22, 10, 2)).toEqual(["one", "two…"]);
    expect(wrapLines("one two", 100, 10, 3)).toEqual(["one two"]);
  });
});

describe("the posters", () => {
  it.each([
    [exportImageA4, "My_Arc_arc_a4.svg", 1123, 794],
    [exportImageA3, "My_Arc_arc_a3.svg", 1587, 1123],
  ])("are page-sized pictures named by the stem", (make, fileName, width, minHeight) => {
    const file = make(scenes, [8], null, "My Arc", DAY);
    expect(file.fileName).toBe(fileName);
    expect(file.text).toContain(`width="${width}"`);
    const height = Number(/height="([\d.]+)" viewBox/.exec(file.text)?.[1]);
    expect(height).toBeGreaterThanOrEqual(minHeight);
    expect(file.text).toContain("&lt;Scene &amp; &quot;1&quot;&gt;");
    expect(file.text).toContain(">(empty)</text>");
    expect(file.text).toContain(">End</text>");
  });

  it("grows taller than the page for many rows", () => {
    const many = Array.from({ length: 40 }, (_, i) => scene(i, { slot: technique }));
    const height = Number(/height="([\d.]+)" viewBox/.exec(exportImageA4(many, [], null, "B", DAY).text)?.[1]);
    expect(height).toBeGreaterThan(794);
  });

  it("prints on landscape paper with the face embedded", () => {
    const html = exportPdfA4Visual(scenes, [], null, "B", DAY);
    expect(html).toContain("@page{size:A4 landscape;margin:0}");
    expect(html).not.toMatch(/https?:\/\/(?!www\.w3\.org)/);
  });

  it.skipIf(!hasXmllint)("are well-formed SVG", () => {
    const file = join(dir, "poster.svg");
    writeFileSync(file, exportImageA4(scenes, [8, 16], ["A", "B", "C"], `Odd <"name"> & more`, DAY).text);
    const run = spawnSync("xmllint", ["--noout", file], { encoding: "utf8" });
    expect(run.stderr).toBe("");
    expect(run.status).toBe(0);
  });
});
