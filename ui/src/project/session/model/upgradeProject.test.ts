// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { sanitizeNoteHtml } from "../../../writer/model";
import type { Board } from "../../../planner/model";
import { upgradeProject, upgradeQuickNote } from "./upgradeProject";

function ids() {
  let n = 0;
  return () => `fresh-${++n}`;
}

function upgrade(record: Record<string, unknown>, log: string[] = []) {
  return upgradeProject(record, { sanitize: sanitizeNoteHtml, newId: ids(), log: (m) => log.push(m) });
}

describe("upgradeProject", () => {
  it("gives a file without boards one board named Board and makes it active", () => {
    const { boards, activeId } = upgrade({ version: 2 });
    expect(boards.map((b) => b.name)).toEqual(["Board"]);
    expect(activeId).toBe(boards[0].id);
  });

  it.each([
    ["a slash", "a/b"],
    ["a parent folder", ".."],
    ["a path", "../../home/u/.bashrc"],
    ["a NUL", "b\u0000"],
    ["the empty text", ""],
  ])("replaces a board id holding %s, with the active id following it", (_name, id) => {
    const { boards, activeId, replaced } = upgrade({ version: 2, planners: [{ id, name: "N", slotIds: [-1] }], activeId: id });
    expect(boards[0].id).toMatch(/^fresh-/);
    expect(activeId).toBe(boards[0].id);
    expect(replaced.some((r) => r.kind === "board")).toBe(true);
  });

  it.each([
    ["a script", "<p>Ok</p><script>window.x = 1</script>", "<p>Ok</p>"],
    ["an event attribute", '<p onclick="steal()">Ok</p>', "<p>Ok</p>"],
    ["a remote image", '<p>Ok<img src="http://127.0.0.1:9/x.png" onerror="steal()"></p>', "<p>Ok</p>"],
    ["a script link", '<p><a href="javascript:steal()">link</a></p>', "<p><a>link</a></p>"],
  ])("cuts a slot note and a stacked note with %s to the allowed HTML", (_name, html, clean) => {
    const { boards } = upgrade({
      version: 2,
      planners: [{ id: "b1", name: "N", slotIds: [-1], slotStacks: [[-1]], notes: [html], stackNotes: [[html]] }],
    });
    expect(boards[0].notes?.[0]).toBe(clean);
    expect((boards[0].stackNotes as unknown[][])[0][0]).toBe(clean);
  });

  it("leaves plain-text and empty notes as they are", () => {
    const { boards } = upgrade({
      version: 2,
      planners: [{ id: "b1", name: "N", slotIds: [-1, -1, null], notes: ["a < b? no: 1 > 0", "", null] }],
    });
    expect(boards[0].notes).toEqual(["a < b? no: 1 > 0", "", null]);
  });

  it("keeps one Orphan Scenes track, cuts titles past the last slot and notes the repair", () => {
    const log: string[] = [];
    const { boards } = upgrade(
      {
        version: 2,
        planners: [
          { id: "b1", name: "N", slotIds: [-1, -1, -1, -1], chapterTitles: ["One", "Orphan Scenes", "Two", "Orphan Scenes", "Five"] },
        ],
      },
      log,
    );
    expect(boards[0].chapterTitles).toEqual(["One", "Orphan Scenes", "Two", null]);
    expect(log.some((m) => m.includes("1 repeated") && m.includes("1 past"))).toBe(true);
  });

  it("gives every placed card a uid", () => {
    const { boards } = upgrade({
      version: 2,
      planners: [{ id: "b1", name: "N", slotIds: [-1, null, -2], slotStacks: [[-1, -1], null, null] }],
    });
    const b = boards[0] as Board;
    expect(b.slotUids?.[0]).toBeTruthy();
    expect(b.slotUids?.[1]).toBeNull();
    expect(b.slotUids?.[2]).toBeTruthy();
    expect((b.stackUids as string[][])[0]).toHaveLength(2);
  });
});

describe("upgradeQuickNote", () => {
  it.each([
    ["a pinned note", { slotIndex: 2 }, { slotIndex: 2, stackPos: null, cardUid: null, boardId: "b1", plannerIds: ["b1"] }],
    [
      "a pinned note with its own board",
      { slotIndex: 0, boardId: "b9", cardUid: "u" },
      { slotIndex: 0, stackPos: null, cardUid: "u", boardId: "b9" },
    ],
    [
      "a loose note",
      { stackPos: 1, cardUid: "u", boardId: "b9" },
      { slotIndex: null, stackPos: null, cardUid: null, boardId: null, plannerIds: ["b1"] },
    ],
    ["a stem", { stem: "line", action: "fix", plannerIds: [] }, { plannerIds: null, action: null }],
    ["a note listed on boards", { plannerIds: ["b2"] }, { plannerIds: ["b2"] }],
  ])("places %s", (_name, note, expected) => {
    expect(upgradeQuickNote({ id: "pn-1", ...note }, "b1")).toMatchObject(expected);
  });
});
