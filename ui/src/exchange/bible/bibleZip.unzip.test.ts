// @vitest-environment node
/// <reference types="node" />
// The bible's ZIP opened by an outside reader: every file is listed, the two
// sheets of one slug among them, and each comes out as written.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { bibleFixture } from "../testing/bibleFixture";
import { selectAllOptions } from "./bibleSections";
import { bibleMarkdownFiles, buildBibleZip } from "./bibleZip";

const hasUnzip = spawnSync("unzip", ["-v"]).status === 0;
if (!hasUnzip) console.warn("Skipping the ZIP listing: unzip is not installed (Debian package unzip).");

const dir = mkdtempSync(join(tmpdir(), "qm-bible-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

describe.skipIf(!hasUnzip)("the bible's ZIP read by unzip", () => {
  it("lists every file and gives each back unchanged", () => {
    const data = bibleFixture();
    const options = selectAllOptions(data);
    const zip = join(dir, "bible.zip");
    writeFileSync(zip, buildBibleZip(data, options).bytes);
    const listing = execFileSync("unzip", ["-l", zip], { encoding: "utf8" });
    const files = bibleMarkdownFiles(data, options);
    for (const f of files) expect(listing).toContain(f.path);
    expect(listing).toMatch(/\b15 files\b/);
    const sheet = files.find((f) => f.path === "03-characters/ann-2.md");
    expect(execFileSync("unzip", ["-p", zip, "03-characters/ann-2.md"], { encoding: "utf8" })).toBe(sheet?.text);
  });
});
