// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { backupRowIsProject, type BackupEntry, type ProjectBackups } from "../../bridge";
import { testRoot } from "../../kit/testing/testRoot";
import { RestoreDialogStore } from "../restoreDialog";
import { RestoreDialog } from "./RestoreDialog";

const t = testRoot();
const NOW = Date.UTC(2026, 5, 1, 12);
const DAY = 86_400_000;

const entry = (ts: number, tag: string | null, label: string | null = null): BackupEntry => ({
  path: `/b/Novel--${ts}.qlmr`,
  ts,
  tag,
  label,
  bytes: 3000,
});

function store(path: string | null, summary: ProjectBackups[] = []) {
  const s = new RestoreDialogStore({
    session: {
      getState: () => ({ currentPath: path, displayName: path ? "Novel.qlmr" : null, namespace: "ab12-cd34" }),
      guardUnsaved: async () => true,
      loadFromText: async () => ({ ok: true }),
      showMessage: () => {},
    },
    bridge: {
      listBackups: async () => [
        entry(NOW - 1000, "clear-track", "Act 1- The Call"),
        entry(NOW - 2000, null),
        entry(NOW - DAY, "daily", "2026-05-31"),
      ],
      backupsSummary: async () => summary,
      deleteProjectBackups: async () => 0,
      readFileAtPath: async () => null,
      rowIsProject: backupRowIsProject,
    },
    now: () => NOW,
  });
  return s;
}

async function show(s: RestoreDialogStore, spacing = { backupSpacingMin: 60, dailyDays: 14 }) {
  await act(async () => {
    t.root.render(<RestoreDialog store={s} spacing={spacing} />);
    await s.openBrowse();
  });
}

const text = () => document.body.textContent ?? "";
const buttons = () => [...document.querySelectorAll<HTMLButtonElement>(".qm-restore button")].map((b) => b.textContent);
const click = async (label: string) => {
  const button = [...document.querySelectorAll<HTMLButtonElement>(".qm-restore button")].find((b) => b.textContent === label);
  if (!button) throw new Error(`no button ${label}`);
  await act(async () => {
    button.click();
    await Promise.resolve();
  });
};

describe("the Restore Earlier Version dialog", () => {
  it("names each copy by its tag, bold when tagged, with its daily copies apart and the count in the footer", async () => {
    await show(store("/home/u/Novel.qlmr"));
    expect(text()).toContain("a rolling set spaced an hour apart, and one a day for the last 14 days.");
    const names = [...document.querySelectorAll(".qm-restore-name")].map((n) => [
      n.textContent,
      n.classList.contains("qm-restore-name-tagged"),
    ]);
    expect(names).toEqual([
      ['Before Clear Track "Act 1- The Call"', true],
      ["Saved", false],
      ["Sunday, May 31, 2026", false],
    ]);
    expect(text()).toContain("As it stood before that day's first save · 3 KB");
    expect(document.querySelector(".qm-restore-footer")?.textContent).toMatch(/^2 copies · newest /);
    expect(buttons().filter((b) => b === "Open as new file")).toHaveLength(3);
  });

  it("tells a project never saved that it has no backups, and offers only the list of every project's", async () => {
    await show(store(null, [{ stem: "Other%2D@zz99", count: 1, bytes: 2_000_000, newestTs: NOW }]));
    expect(document.querySelector(".qm-modal-subtitle")?.textContent).toBe("Unsaved project");
    expect(text()).toContain("This project hasn't been saved to a file yet, so there are no backups of it. Save it first.");
    expect(document.querySelector(".qm-restore-footer")?.textContent).toBe("Close");
    await click("Manage backups");
    expect(text()).toContain("Other-");
    expect(text()).toContain("1 copy · 1.9 MB · newest ");
    expect(document.querySelector(".qm-restore-manage")?.textContent).toBe("Hide backups1.9 MB · 1 project");
  });

  it("marks the open project's row, gives it no Remove, and arms the others and the old projects in red", async () => {
    const summary = [
      { stem: "Novel@ab12cd34", count: 4, bytes: 4000, newestTs: NOW - 200 * DAY },
      { stem: "Old", count: 3, bytes: 3000, newestTs: NOW - 100 * DAY },
    ];
    await show(store("/home/u/Novel.qlmr", summary));
    await click("Manage backups");
    expect(text()).toContain("Novel · open now");
    expect(buttons().filter((b) => b === "Remove")).toHaveLength(1);
    await click("Remove");
    expect(buttons()).toContain("Remove 3");
    await click("Remove projects not opened in 90 days");
    expect(buttons()).toEqual(expect.arrayContaining(["Remove", "Remove backups of 1 project"]));
    expect(document.querySelectorAll(".qm-restore-armed")).toHaveLength(1);
  });
});
