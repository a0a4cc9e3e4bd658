import { describe, expect, it } from "vitest";
import { idTimestamp, newArcId, newArcRecord } from "./arcRecords";

const NOW = 1766851200123;
const source = {
  now: () => NOW,
  uuid: () => "5f0c2a9e-1111-4222-8333-944445555666",
  prefixed: (p: string, t: number) => `${p}${t}-abc123`,
};

describe("newArcId", () => {
  it.each([
    ["sq", "panel", "sq-1766851200123-abc123"],
    ["pp", "panel", "5f0c2a9e-1111-4222-8333-944445555666"],
    ["kn", "panel", "5f0c2a9e-1111-4222-8333-944445555666"],
    ["sq", "card", "sq-1766851200123-abc123"],
    ["pp", "card", "pp-1766851200123-abc123"],
    ["kn", "card", "kn-1766851200123-abc123"],
    ["pp", "quickAdd", "qa-1766851200123-abc123"],
  ] as const)("%s made from %s", (kind, origin, expected) => {
    expect(newArcId(kind, origin, source)).toBe(expected);
  });

  it("makes device ids of the house form by default", () => {
    expect(newArcId("pp", "card")).toMatch(/^pp-\d{13}-[0-9a-z]+$/);
    expect(newArcId("pp", "panel")).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-/);
  });
});

describe("idTimestamp", () => {
  it.each([
    ["sq-1766851200123-k3j2", 1766851200123],
    ["qa-1766851200123", 1766851200123],
    ["ag-176685120012-x", 176685120012],
    ["sq-12345-x", 0],
    ["5f0c2a9e-1111-4222-8333-944445555666", 0],
    ["sq-1766851200123x", 0],
    [42, 0],
  ])("%s → %s", (id, ms) => {
    expect(idTimestamp(id)).toBe(ms);
  });
});

describe("newArcRecord", () => {
  it("makes an open question on a board, with the time it was made", () => {
    expect(newArcRecord("sq", { origin: "panel", name: "Who sent it?", boardId: "B1" }, source)).toEqual({
      id: "sq-1766851200123-abc123",
      text: "Who sent it?",
      type: "central",
      status: "open",
      raisedAt: null,
      answeredAt: null,
      notes: "",
      stages: [],
      createdAt: NOW,
      plannerIds: ["B1"],
    });
  });

  it("makes a quick-added plant with no board, no stack and no characters", () => {
    const r = newArcRecord("pp", { origin: "quickAdd", name: "The key", boardId: "B1" }, source);
    expect(r).toMatchObject({
      id: "qa-1766851200123-abc123",
      name: "The key",
      type: "object",
      stackIdx: null,
      charNames: null,
      createdAt: NOW,
    });
    expect(r).not.toHaveProperty("plannerIds");
  });

  it("starts an arc made on a card there", () => {
    const r = newArcRecord("pp", { origin: "card", name: "Gun", boardId: "B1", card: { slot: 3, stack: 1, uid: "c9" } }, source);
    expect(r).toMatchObject({ plantedAt: 3, stackIdx: 1, cardUid: "c9", plannerIds: ["B1"] });
  });

  const long = "She knew all along that the letter had been written by her brother, not her father";
  it.each([
    [false, `${[...long].slice(0, 60).join("")}…`, long],
    [true, long, ""],
  ])("makes knowledge on a card active there (full name %s)", (fullName, name, notes) => {
    const r = newArcRecord(
      "kn",
      { origin: "card", name: long, boardId: "B1", card: { slot: 2, stack: null, uid: "c2" }, fullName },
      source,
    );
    expect(r).toMatchObject({ raisedAt: 2, cardUid: "c2", stages: [2], stageStacks: [null], stageCardUids: ["c2"], name, notes });
    expect(r).not.toHaveProperty("plannerIds");
  });

  it("keeps a short knowledge name whole", () => {
    const r = newArcRecord("kn", { origin: "card", name: "The map is fake", card: { slot: 0, stack: null, uid: null } }, source);
    expect(r).toMatchObject({ name: "The map is fake", notes: "" });
  });
});
