// Which arc types the type chooser shows as pills: every type of a kind
// with four or fewer, else the current type and the other one the writer
// picks most often (ties go to the kind's usual choices, then table order).

import type { TagKind } from "../../../../writer/tagging/model";
import { ARC_KIND_META, type ArcKind } from "../../model";

/** The usual types of a kind, in the order they win a tie of use counts. */
const USUAL: Readonly<Record<ArcKind, readonly string[]>> = {
  sq: [],
  pp: ["object", "information", "phrase"],
  kn: ["reveal", "foreshadowing", "misdirection"],
};

/** What the chooser shows: its pills, and whether the rest sit in the "More" list. */
export interface TypePillChoice {
  pills: readonly TagKind[];
  more: boolean;
}

/** The pills of `kind` with `current` chosen and `use` the counts of the writer's picks. */
export function typePillChoice(kind: ArcKind, current: string, use: Readonly<Record<string, number>> | undefined): TypePillChoice {
  const types = ARC_KIND_META[kind].types;
  if (types.length <= 4) return { pills: types, more: false };
  const own = types.find((t) => t.type === current) ?? types.find((t) => t.type === ARC_KIND_META[kind].newType) ?? types[0];
  const usual = USUAL[kind];
  const rank = (t: TagKind) => (usual.includes(t.type) ? usual.indexOf(t.type) : usual.length + types.indexOf(t));
  const count = (t: TagKind) => (typeof use?.[t.type] === "number" ? use[t.type] : 0);
  const others = types.filter((t) => t !== own).sort((a, b) => count(b) - count(a) || rank(a) - rank(b));
  return { pills: [own, others[0]], more: true };
}

/** The use counts once the writer picks `picked` over `current`: one more for the picked type. */
export function typeUseAfterPick(
  use: Readonly<Record<string, Readonly<Record<string, number>>>>,
  kind: ArcKind,
  current: string,
  picked: string,
): Record<string, Record<string, number>> | null {
  if (picked === current) return null;
  const mine = { ...(use[kind] ?? {}) };
  mine[picked] = (typeof mine[picked] === "number" ? mine[picked] : 0) + 1;
  return { ...use, [kind]: mine };
}
