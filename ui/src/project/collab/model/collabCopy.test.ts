import { describe, expect, it } from "vitest";
import { stripSaveData } from "../../sharing/model";
import type { ProjectFile } from "../../record";
import { cleanCollabName, collabFileName, makeCollabCopy, type CollabCopyInput } from "./collabCopy";

const MARCH_1 = Date.UTC(2025, 2, 1, 23, 30);

function project(extra: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    version: 2,
    containerId: "ns-home",
    savedAt: "2025-03-01T00:00:00.000Z",
    planners: [{ id: "b1", name: "Harbour", slotIds: [-1], notes: ["<p>Dawn.</p>"] }],
    activeId: "b1",
    beatVersions: { beat1: [{ html: "<p>old</p>" }] },
    charPhotos: { Ana: "data:image/webp;base64,AAAA" },
    ...extra,
  };
}

function input(change: Partial<CollabCopyInput> = {}): CollabCopyInput {
  return {
    record: project(),
    name: "Ana",
    notes: "",
    unticked: [],
    now: MARCH_1,
    strip: (r, groups) => stripSaveData(r as unknown as ProjectFile, groups) as unknown as Record<string, unknown>,
    fingerprint: (r) => ({ of: Object.keys(r).join(",") }),
    ...change,
  };
}

describe("the name and file name of a collaboration copy", () => {
  it.each([
    ["Ana", "Ana"],
    ["  Ana / Bo: <x>  ", "Ana  Bo x"],
    ['///\\\\::**??""<>||', "Collaborator"],
    ["   ", "Collaborator"],
  ])("%j is saved as %j", (entered, name) => {
    expect(cleanCollabName(entered)).toBe(name);
  });

  it.each([
    [[{ name: "Harbour" }], "Harbour_Ana_2025-03-01.qlmr"],
    [[{ name: " Sea/Salt " }], "SeaSalt_Ana_2025-03-01.qlmr"],
    [[{ name: "???" }], "My Story_Ana_2025-03-01.qlmr"],
    [[], "My Story_Ana_2025-03-01.qlmr"],
  ])("boards %j suggest %s (the date in UTC)", (planners, fileName) => {
    expect(collabFileName({ planners }, "Ana", MARCH_1)).toBe(fileName);
  });
});

describe("the copy's text", () => {
  it("carries the collaborator block and the fingerprint of what was sent, behind every other key", () => {
    const copy = makeCollabCopy(input({ notes: "  Rewrote the quay.  " }));
    const record = JSON.parse(copy.text) as Record<string, unknown>;
    expect(copy.fileName).toBe("Harbour_Ana_2025-03-01.qlmr");
    expect(Object.keys(record).slice(-2)).toEqual(["collaborator", "baseSnapshot"]);
    expect(record.collaborator).toEqual({ name: "Ana", createdAt: "2025-03-01T23:30:00.000Z", sessionNotes: "Rewrote the quay." });
    expect(record.baseSnapshot).toEqual({ of: "version,containerId,savedAt,planners,activeId,beatVersions,charPhotos" });
    expect(copy.text.startsWith('{\n  "version": 2,')).toBe(true);
  });

  it("leaves out notes that are only spaces", () => {
    const record = JSON.parse(makeCollabCopy(input({ notes: " \n " })).text) as Record<string, unknown>;
    expect(record.collaborator).not.toHaveProperty("sessionNotes");
  });

  it("strips the unticked groups, keeps the project's namespace, and fingerprints the stripped record", () => {
    const copy = makeCollabCopy(
      input({ unticked: ["photos", "versions"], strip: (r) => ({ ...r, containerId: "fresh", charPhotos: {} }) }),
    );
    const record = JSON.parse(copy.text) as Record<string, unknown>;
    expect(record.containerId).toBe("ns-home");
    expect(record.charPhotos).toEqual({});
    expect(record.baseSnapshot).toEqual({ of: "version,containerId,savedAt,planners,activeId,beatVersions,charPhotos" });
  });

  it("of a collaboration copy keeps the fingerprint it arrived with and takes the new sender's name", () => {
    const held = { scenes: "as first sent" };
    const copy = makeCollabCopy(
      input({ name: "Bo", record: project({ collaborator: { name: "Ana", createdAt: "2025-02-01T00:00:00.000Z" }, baseSnapshot: held }) }),
    );
    const record = JSON.parse(copy.text) as Record<string, unknown>;
    expect(record.baseSnapshot).toEqual(held);
    expect((record.collaborator as { name: string }).name).toBe("Bo");
  });

  it("of a project holding a malformed block fingerprints the project afresh", () => {
    const copy = makeCollabCopy(input({ record: project({ collaborator: 5, baseSnapshot: { stale: true } }) }));
    const record = JSON.parse(copy.text) as Record<string, unknown>;
    expect(record.baseSnapshot).toEqual({ of: "version,containerId,savedAt,planners,activeId,beatVersions,charPhotos" });
  });
});
