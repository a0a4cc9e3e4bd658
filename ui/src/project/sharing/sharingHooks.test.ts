import { describe, expect, it } from "vitest";
import { IncludesSheet } from "./includesSheet";
import { sharingHooks } from "./sharingHooks";
import { fullProject, testProject } from "./model/testProject";

function hooks(kept = {}) {
  const sheet = new IncludesSheet();
  let n = 0;
  return { sheet, ...sharingHooks({ sheet, keptBySettings: () => kept, newId: () => `fresh-${++n}` }) };
}

describe("Save As's question", () => {
  it("answers at once with nothing left out, showing no sheet, when the project holds no material", async () => {
    const h = hooks();
    await expect(h.whatThisFileIncludes(testProject(), "Harbour.qlmr")).resolves.toEqual([]);
    expect(h.sheet.question()).toBeNull();
  });

  it("offers the groups the project holds, ticked from the settings, and gives back the sheet's answer", async () => {
    const h = hooks({ photos: false, notes: true });
    const record = testProject({ charPhotos: { Ana: "data:image/webp;base64,AAAA" }, exportSnapshots: [{ words: 3 }] });
    const answer = h.whatThisFileIncludes(record, "Harbour.qlmr");
    const question = h.sheet.question();
    expect(question?.fileName).toBe("Harbour.qlmr");
    expect(question?.offered.map((g) => g.id)).toEqual(["exportHistory", "photos"]);
    expect(question?.kept).toEqual({ photos: false, notes: true });
    h.sheet.answer(["photos"]);
    await expect(answer).resolves.toEqual(["photos"]);
    expect(h.sheet.question()).toBeNull();
  });

  it.each([
    ["Cancel", (sheet: IncludesSheet) => sheet.answer(null)],
    ["a second question before the first was answered", (sheet: IncludesSheet) => void sheet.ask({ fileName: "b", offered: [], kept: {} })],
  ])("ends with null on %s", async (_what, act) => {
    const h = hooks();
    const answer = h.whatThisFileIncludes(fullProject(), "a.qlmr");
    act(h.sheet);
    await expect(answer).resolves.toBeNull();
  });
});

describe("the shared copy Save As writes", () => {
  it("leaves the unticked groups out, is stamped, and lives under a namespace no file here has", () => {
    const h = hooks();
    const record = fullProject();
    const copy = h.stripSaveData(record, ["photos", "versions"]);
    expect(copy.containerId).toBe("fresh-1");
    expect(record.containerId).toBe("ns-home");
    expect(copy).not.toHaveProperty("charPhotos");
    expect(copy).not.toHaveProperty("beatVersions");
    expect(copy.sharedCopy).toMatchObject({ removed: ["photos", "versions"] });
  });

  it("keeps the project's namespace when nothing is left out", () => {
    expect(hooks().stripSaveData(fullProject(), []).containerId).toBe("ns-home");
  });
});
