// @vitest-environment node
/// <reference types="node" />
// The OPML files must be well-formed XML whatever the writer typed: markup
// characters, quotes, line breaks and control characters in names and notes.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { exportOpml, exportOpmlAll } from "./boardOpml";
import type { ExportScene } from "./exportScenes";

const hasXmllint = spawnSync("xmllint", ["--version"]).status === 0;
if (!hasXmllint) console.warn("Skipping the OPML well-formedness check: xmllint is not installed (Debian package libxml2-utils).");

const dir = mkdtempSync(join(tmpdir(), "qm-opml-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

const awkward = `<Tom & "Jo"> 'x'\n\ttab\u0001bell`;
const scene: ExportScene = {
  index: 0,
  label: "1",
  chLabel: "Ch <1>",
  slot: {
    name: "A & B",
    techniqueNumber: 3,
    categoryName: "",
    lensColor: null,
    pacingDelta: null,
    cognitiveLoad: null,
    powerSuspense: null,
  },
  title: awkward,
  note: `<p>${"&lt;b&gt;"} and &amp;</p><p>two</p>`,
  status: null,
  location: null,
  chars: [],
  objects: [],
  purpose: null,
  stacks: [{ slot: null, title: awkward, note: awkward, status: null, location: null, chars: [], objects: [] }],
};

describe.skipIf(!hasXmllint)("OPML read by xmllint", () => {
  it.each([
    ["one board", () => exportOpml(awkward, awkward, [scene, { ...scene, index: 1 }], [1], null).text],
    [
      "all boards",
      () => exportOpmlAll([{ name: awkward, notes: awkward, scenes: [scene], actMarkers: [], actLabels: null }], awkward).text,
    ],
  ])("%s is well-formed", (_name, make) => {
    const file = join(dir, "out.opml");
    writeFileSync(file, make());
    const run = spawnSync("xmllint", ["--noout", file], { encoding: "utf8" });
    expect(run.stderr).toBe("");
    expect(run.status).toBe(0);
  });
});
