import { describe, expect, it } from "vitest";
import { fingerprint, fingerprintOf } from "./fingerprint";
import { copyOf, testProject, threeScenes } from "./testProject";

function reversedMembers(v: unknown): unknown {
  if (Array.isArray(v)) return v.map(reversedMembers);
  if (v === null || typeof v !== "object") return v;
  return Object.fromEntries(
    Object.entries(v)
      .reverse()
      .map(([k, x]) => [k, reversedMembers(x)]),
  );
}

const rich = () =>
  threeScenes({
    charProfiles: { Mara: [{ id: "m-1", type: "what", text: "Wants the boat" }], Ivo: [] },
    charNotes: { Mara: "Left-handed." },
    charBios: { Mara: { age: "34", job: "pilot" } },
    charOrder: { mode: "manual", zones: { main: ["Mara", "Ivo"], secondary: ["Ivo"], extras: ["Ivo"] }, protagonists: ["Ivo"] },
    charPhotos: { Mara: "data:image/webp;base64,AAAA" },
    storyQuestions: [{ id: "sq-1", text: "Who wrote the letter?", raisedAt: 1, cardUid: "u2", boardId: "b1" }],
    objects: [{ id: "obj-1", name: "The key", photo: null, refPhotos: [] }],
    arcGroups: [{ id: "ag-1", name: " Mystery ", arcIds: ["sq-2", "sq-1"] }],
  });

describe("fingerprint", () => {
  it("is the same whatever order the record's members come in", () => {
    const r = rich();
    expect(fingerprint(reversedMembers(r) as Record<string, unknown>)).toEqual(fingerprint(r));
  });

  it("is plain JSON that reads back as itself", () => {
    const f = fingerprint(rich());
    expect(JSON.parse(JSON.stringify(f))).toEqual(f);
  });

  it("matches slots by uid and leaves uids out of the slot hash", () => {
    const a = threeScenes();
    const b = copyOf(a);
    (b.planners as Record<string, unknown[]>[])[0].slotUids = ["x1", "x2", "x3"];
    const [fa, fb] = [fingerprintOf(a).planners.b1, fingerprintOf(b).planners.b1];
    expect(fb.slotHashes).toEqual(fa.slotHashes);
    expect(Object.keys(fa.slotHashByUid)).toEqual(["u1", "u2", "u3"]);
  });

  it.each([
    ["the prose", (b: Record<string, unknown[]>) => (b.notes[1] = "<p>Changed.</p>")],
    [
      "a stacked card's title",
      (b: Record<string, unknown[]>) => ((b.slotStacks[1] = [-1]), (b.stackUids[1] = ["s1"]), (b.stackTitles[1] = ["Aside"])),
    ],
    ["the research mode", (b: Record<string, unknown[]>) => (b.slotModes = [null, "research", null])],
    ["a photo", (b: Record<string, unknown[]>) => (b.slotPhotos = [null, { dataUrl: "data:," }, null])],
  ])("a slot's hash follows %s", (_, edit) => {
    const a = threeScenes();
    const b = copyOf(a);
    edit((b.planners as Record<string, unknown[]>[])[0]);
    const [ha, hb] = [fingerprintOf(a).planners.b1.slotHashes, fingerprintOf(b).planners.b1.slotHashes];
    expect(hb[0]).toBe(ha[0]);
    expect(hb[1]).not.toBe(ha[1]);
  });

  it("counts a stack list of nulls as no list", () => {
    const a = threeScenes();
    const b = copyOf(a);
    (b.planners as Record<string, unknown[]>[])[0].stackColors = [null, [null, null], null];
    expect(fingerprintOf(b).planners.b1.slotHashes).toEqual(fingerprintOf(a).planners.b1.slotHashes);
  });

  it("reads tiers from the zones, a later zone and then the protagonists winning", () => {
    expect(fingerprintOf(rich()).charTierValues).toEqual({ Mara: "main", Ivo: "protagonist" });
  });

  it("hashes an arc group by its trimmed name and sorted arcs", () => {
    const a = rich();
    const b = copyOf(a);
    b.arcGroups = [{ id: "ag-1", name: "Mystery", arcIds: ["sq-1", "sq-2"] }];
    expect(fingerprintOf(b).arcGroupHashes).toEqual(fingerprintOf(a).arcGroupHashes);
  });

  it("keys maps by names from the file without touching the prototype", () => {
    const r = testProject(
      [{ scenes: [] }],
      JSON.parse('{"charProfiles": {"__proto__": [{"id": "m-1"}], "constructor": []}}') as Record<string, unknown>,
    );
    const f = fingerprintOf(r);
    expect(f.charKeys).toEqual(["__proto__", "constructor"]);
    expect(Object.prototype.hasOwnProperty.call(f.charEntryIds, "__proto__")).toBe(true);
    expect(f.charEntryIds["__proto__"]).toEqual(["m-1"]);
  });

  it("tells a script board by its notes when it names no style", () => {
    const a = threeScenes();
    const b = copyOf(a);
    (b.planners as Record<string, unknown[]>[])[0].notes[0] = '<p class="s-slug">INT. QUAY - NIGHT</p>';
    expect(fingerprintOf(b).planners.b1.settingsHash).not.toBe(fingerprintOf(a).planners.b1.settingsHash);
  });
});
