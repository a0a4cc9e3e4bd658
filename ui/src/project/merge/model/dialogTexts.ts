// The words of the merge dialog: counts, each row's description, the
// "Take everything" summary and the line under the Boards heading.

import type { ChangeItem } from "./changeList";
import { MERGE_GROUPS, groupOf } from "./mergeGroups";
import { counted } from "./mergeTexts";

const FIXED: Partial<Record<ChangeItem["kind"], string>> = {
  "board-structure": "Act markers and chapter layout will be updated",
  "board-settings": "This board's name, format, Backstage, word and page targets, author, sentence and cover",
  "rel-changed": "Your current relationship map will be replaced",
  timeline: "Your current story timeline will be replaced",
  "chapter-act-map": "Your chapter-to-act assignments will be replaced",
  "loc-map": "Your location map's worlds and routes will be replaced",
};

/** The line under a row's label. */
export function describeItem(item: ChangeItem): string {
  const detail = item.detail ?? "";
  const slots = (item.affected ?? []).length;
  switch (item.kind) {
    case "board-new":
      return `Entire board will be added to your project (${detail})`;
    case "slot-added":
      return `${counted(slots, "scene")} you do not have, inserted in their position: ${detail}`;
    case "slot-changed":
      return `Everything else in this board stays unchanged. ${detail || (item.affected ?? []).map((i) => String(Number(i) + 1)).join(", ")}`;
    case "elements-moved":
      return detail || "These follow the scenes that moved.";
    case "card-dots":
      return `Speed, Demand and Tension set by hand on these scenes will match theirs. ${detail}`.trim();
    case "arc-groups": {
      const tail = "Their new groups join yours and a group you both have takes their version. None of your groups is removed.";
      return detail ? `${detail}. ${tail}` : tail;
    }
    default:
      return FIXED[item.kind] ?? detail;
  }
}

/** The text of "Take everything": what is taken and that the open file stays as it is. */
export function takeEverythingText(name: string, offered: readonly ChangeItem[], removals: number): { lead: string; groups: string[] } {
  let lead = `Everything ${name} changed will be taken into a new copy of your project, and you will be asked to name it first. The project file you have open now is left exactly as it is.`;
  if (removals > 0) {
    lead += ` ${name} also deleted ${removals === 1 ? "one thing" : `${removals} things`} you still have. Those are not deleted unless you tick them under Choose what to take.`;
  }
  const groups = MERGE_GROUPS.flatMap((g) => {
    const n = offered.filter((i) => groupOf(i.kind).id === g.id).length;
    return n > 0 ? [`${g.title}: ${counted(n, "change")}`] : [];
  });
  return { lead, groups };
}

/** The line under "Boards" in Choose what to take, from which board rows it has; null when none. */
export function boardsNote(rows: readonly ChangeItem[]): string | null {
  const fresh = rows.some((r) => r.kind === "board-new");
  const changed = new Set(rows.filter((r) => r.kind !== "board-new").map((r) => r.boardId ?? r.board ?? ""));
  if (fresh && changed.size > 0) return "New boards are added whole. Boards you both worked on show only the scenes that changed.";
  if (fresh) return "These boards did not exist in your project, so they will be added in full.";
  if (changed.size === 1) return "You both worked on this board. Only the scenes your collaborator changed will be patched.";
  if (changed.size > 1) return "You both worked on these boards. Only the scenes your collaborator changed will be patched.";
  return null;
}

export const NOTHING_MERGED_MESSAGE =
  "Nothing was merged. A merge changes many scenes at once, so it goes into a new file and leaves this one untouched. If you saved a copy with some fields left out, that copy was written, but your project is still on the original file, so the merge did not run.";
