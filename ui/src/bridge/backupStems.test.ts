import { describe, expect, it } from "vitest";
import { backupDisplayName, backupRowIsProject } from "./backups";
import { escapedBackupStem, unescapedBackupStem } from "./backupStems";
import FIXTURE from "./backupStems.fixture.json";

// Each case: a hostile stem and the group stems the shell makes of it, without and with the container id "c-1a2b-3c4d".
const CASES = FIXTURE.map((c) => [c.stem, c.escaped, c.withContainer] as const);

describe("the stem as the shell escapes it", () => {
  it.each(CASES)("%j", (stem, escaped) => {
    expect(escapedBackupStem(stem)).toBe(escaped);
  });

  it.each(CASES)("the open project %j is its own row in both forms, and no other project's", (stem, escaped, withContainer) => {
    const path = `/home/u/${stem}.qlmr`;
    expect(backupRowIsProject(escaped, path, null)).toBe(true);
    expect(backupRowIsProject(withContainer, path, "c-1a2b-3c4d")).toBe(true);
    expect(backupRowIsProject(withContainer, path, "zz990011")).toBe(false);
    expect(backupRowIsProject(escaped, `/home/u/${stem}x.qlmr`, null)).toBe(false);
  });

  it.each(CASES)("%j is shown as the writer named it", (stem, escaped, withContainer) => {
    const shown = escaped.includes("%h") ? `${unescapedBackupStem(escaped.slice(0, escaped.indexOf("%h")))}…` : stem;
    expect(backupDisplayName(withContainer)).toBe(shown);
    if (!escaped.includes("%h")) expect(unescapedBackupStem(escaped)).toBe(stem);
  });

  it("keeps cut stems with the same head apart", () => {
    const head = "A".repeat(130);
    expect(escapedBackupStem(`${head}1`)).not.toBe(escapedBackupStem(`${head}2`));
  });
});
