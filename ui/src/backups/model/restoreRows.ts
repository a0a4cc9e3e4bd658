// The rows the Restore Earlier Version dialog draws from the listed copies
// and the summary of every project's backups.

import type { BackupEntry, ProjectBackups } from "../../bridge";
import { RECOVERED_PROJECT_NAME, RESTORED_SUFFIX } from "./restoreTexts";

/** Projects whose newest copy is older than this are offered for removal. */
export const STALE_AFTER_MS = 7_776_000_000;

/** The entries tagged "daily", in list order. */
export function dailyRows(entries: readonly BackupEntry[]): BackupEntry[] {
  return entries.filter((e) => e.tag === "daily");
}

/** The newest "opened" copy first, then every other copy that is not a daily one, in list order. */
export function copyRows(entries: readonly BackupEntry[]): BackupEntry[] {
  const rest = entries.filter((e) => e.tag !== "daily");
  const opened = rest.reduce<BackupEntry | null>((best, e) => (e.tag === "opened" && (best === null || e.ts > best.ts) ? e : best), null);
  return opened === null ? rest : [opened, ...rest.filter((e) => e !== opened)];
}

/** A copy's name by its tag. */
export function copyName(entry: Pick<BackupEntry, "tag" | "label">): string {
  switch (entry.tag) {
    case "opened":
      return "As opened";
    case "clear-all":
      return "Before Clear All";
    case "clear-track":
      return entry.label ? `Before Clear Track "${entry.label}"` : "Before Clear Track";
    case "outside":
      return "Before outside change";
    case "last":
      return "Last saved on this Mac";
    default:
      return "Saved";
  }
}

/** The local day a daily copy stands for: its label when that is a YYYY-MM-DD date, else the day of its moment. */
export function dailyDay(entry: Pick<BackupEntry, "label" | "ts">): Date {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(entry.label ?? "");
  if (m) {
    const day = new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]));
    if (day.getFullYear() === Number(m[1]) && day.getMonth() === Number(m[2]) - 1 && day.getDate() === Number(m[3])) return day;
  }
  const at = new Date(entry.ts);
  return new Date(at.getFullYear(), at.getMonth(), at.getDate());
}

/** The name a restored copy opens under: the file's name (or "Recovered project") without ".qlmr", then " (restored).qlmr". */
export function restoredName(filename: string | null | undefined): string {
  const base = filename && filename.trim() !== "" ? filename : RECOVERED_PROJECT_NAME;
  return `${base.replace(/\.qlmr$/i, "")}${RESTORED_SUFFIX}`;
}

/** The newest moment among the rows, or null for none. */
export function newestOf(rows: readonly Pick<BackupEntry, "ts">[]): number | null {
  return rows.reduce<number | null>((n, r) => (n === null || r.ts > n ? r.ts : n), null);
}

/** The summary rows of projects other than the open one whose newest copy is older than 90 days. */
export function staleRows(rows: readonly ProjectBackups[], isOpenProject: (stem: string) => boolean, now: number): ProjectBackups[] {
  return rows.filter((r) => !isOpenProject(r.stem) && r.newestTs < now - STALE_AFTER_MS);
}
