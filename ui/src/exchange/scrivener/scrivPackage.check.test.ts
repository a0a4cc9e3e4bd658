// @vitest-environment node
/// <reference types="node" />
// Outside readers of a package: the project document is well-formed XML
// whatever the names hold, and an office suite reads a document's RTF back
// into the scene's words, accents and all.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { buildScrivPackage } from "./scrivPackage";
import { countingUuids, scrivBoard, scrivProject } from "./scrivTesting";

const hasXmllint = spawnSync("xmllint", ["--version"]).status === 0;
if (!hasXmllint) console.warn("Skipping the .scrivx check: xmllint is not installed (Debian package libxml2-utils).");
const hasOffice = spawnSync("soffice", ["--version"]).status === 0;
if (!hasOffice) console.warn("Skipping the RTF read-back: soffice is not installed (Debian package libreoffice-writer-nogui).");

const dir = mkdtempSync(join(tmpdir(), "qm-scriv-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

const awkward = `<Tom & "Jo"> 'x'`;
const board = scrivBoard(2, {
  name: awkward,
  titles: [awkward, "Storm"],
  notes: ["<p>Zoë crossed the {harbour} at dawn 🌊, café in hand.</p><p>The <i>bell</i> rang.</p>", null],
  sceneChars: [[awkward, "Zoë"], null],
  slotLocations: [awkward, null],
  slotStacks: [null, [5]],
  stackTitles: [null, [awkward]],
  stickyNotes: [{ id: "n1", text: awkward, category: "plot-hole", chars: [awkward], slotIndex: null, stackPos: null }],
});
const files = buildScrivPackage(
  scrivProject([board, scrivBoard(1, { name: "Second" })], { charBios: { [awkward]: { age: "40" } } }),
  join(dir, "Novel.scriv"),
  {
    uuid: countingUuids(),
  },
);
const folder = join(dir, "Novel.scriv");
for (const f of files) {
  const path = join(folder, f.path);
  if (f.path.endsWith("/")) mkdirSync(path, { recursive: true });
  else {
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, f.content);
  }
}

describe("a package read by other programs", () => {
  it.skipIf(!hasXmllint)("has a well-formed project document", () => {
    const run = spawnSync("xmllint", ["--noout", join(folder, "Novel.scrivx")], { encoding: "utf8" });
    expect(run.stderr).toBe("");
    expect(run.status).toBe(0);
  });

  it.skipIf(!hasOffice)(
    "has a scene document an office suite turns into the scene's words",
    () => {
      const rtf = files.find((f) => f.path.endsWith("/content.rtf") && f.content.includes("harbour"))!;
      const out = join(dir, "text");
      execFileSync(
        "soffice",
        [
          `-env:UserInstallation=file://${join(dir, "profile")}`,
          "--headless",
          "--norestore",
          "--convert-to",
          "txt:Text (encoded):UTF8",
          "--outdir",
          out,
          join(folder, rtf.path),
        ],
        { stdio: "pipe", timeout: 120000 },
      );
      const text = readFileSync(join(out, "content.txt"), "utf8");
      expect(text).toContain("Zoë crossed the {harbour} at dawn 🌊, café in hand.");
      expect(text).toContain("The bell rang.");
    },
    150000,
  );
});
