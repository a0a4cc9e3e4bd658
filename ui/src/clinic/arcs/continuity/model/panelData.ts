// The Continuity panel's data apart from drawing: the warnings as rows, the
// badge and where a request to show a card lands.

import type { CheckedCard } from "./checkedCards";
import type { DayGroup } from "./dayGroups";
import type { ContinuityNeed } from "./needs";
import type { ToCheckItem } from "./toCheck";
import type { ContinuityWarning } from "./warnings";

export interface WarningRow {
  key: string;
  message: string;
  where: string;
  slot: number | null;
  stack: number | null;
  /** The card to mark as a flashback, for a warning that offers it. */
  offerFlashbackUid: string | null;
  uid: string | null;
}

/** The warnings for display, each placed at its first card. */
export function warningRows(warnings: readonly ContinuityWarning[], cards: readonly CheckedCard[]): WarningRow[] {
  const byUid = new Map(cards.map((c) => [c.uid, c]));
  return warnings.map((w) => {
    const uid = w.uids[0] ?? null;
    const card = uid === null ? undefined : byUid.get(uid);
    return {
      key: w.id,
      message: w.message,
      where: card?.label ?? "",
      slot: card?.slot ?? null,
      stack: card?.stack ?? null,
      offerFlashbackUid: w.offer === "flashback" ? uid : null,
      uid,
    };
  });
}

const counted = (n: number, one: string, many: string): string => `${n} ${n === 1 ? one : many}`;

/** The header badge: warnings plus need items, else the unchecked to-check items; null when there is nothing. */
export function continuityBadge(
  warnings: readonly unknown[],
  needs: readonly ContinuityNeed[],
  toCheck: readonly ToCheckItem[],
): { count: number; title: string } | null {
  const needItems = needs.reduce((n, need) => n + need.items.length, 0);
  if (warnings.length + needItems > 0) {
    const parts: string[] = [];
    if (warnings.length > 0) parts.push(counted(warnings.length, "warning", "warnings"));
    if (needItems > 0) parts.push(counted(needItems, "thing the checks need from you", "things the checks need from you"));
    return { count: warnings.length + needItems, title: parts.join(", ") };
  }
  const open = toCheck.filter((t) => !t.done).length;
  return open > 0 ? { count: open, title: counted(open, "item to check", "items to check") } : null;
}

/** Where the panel goes when asked to show a card: Checks when a warning belongs to it, else its day group. */
export function focusOf(
  uid: string,
  warnings: readonly ContinuityWarning[],
  groups: readonly DayGroup[],
): { tab: "checks" } | { tab: "days"; group: string | null } {
  if (warnings.some((w) => w.uids[0] === uid)) return { tab: "checks" };
  return { tab: "days", group: groups.find((g) => g.rows.some((r) => r.uid === uid))?.key ?? null };
}
