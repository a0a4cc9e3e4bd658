// Card stages: null (not started), "wip", "draft1" … "draft8", "done", and a
// stage finished at that stage ("draft3+done").

const DONE_SUFFIX = "+done";
const OLD_NAMES: Readonly<Record<string, string>> = { progress: "wip", draft: "draft1", revising: "draft2" };

/** The eight draft stages in order. */
export const DRAFT_STAGES: readonly string[] = Array.from({ length: 8 }, (_, i) => `draft${i + 1}`);

/** The labels of the eight draft stages. */
export const DRAFT_LABELS: readonly string[] = Array.from({ length: 8 }, (_, i) => `Draft ${i + 1}`);

/** A stage with everything its badge shows. */
export interface StageMeta {
  readonly key: string;
  readonly label: string;
  readonly short: string;
  readonly glyph: string;
  readonly color: string;
  readonly textColor: string;
}

const DRAFT_COLORS = ["#fbbf24", "#f59e0b", "#d97706", "#b45309", "#a3480a", "#92400e", "#82380c", "#78350f"];
const DRAFT_TEXT_COLORS = ["#b45309", "#a16207", "#92400e", "#7c2d12", "#6b2510", "#5f210e", "#541d0c", "#431407"];

/** The stage table that every stage badge uses, keyed by stage. */
export const STAGE_META: Readonly<Record<string, StageMeta>> = Object.freeze({
  wip: { key: "wip", label: "WIP", short: "WIP", glyph: "●", color: "#94a3b8", textColor: "#64748b" },
  ...Object.fromEntries(
    DRAFT_STAGES.map((key, i) => [
      key,
      { key, label: DRAFT_LABELS[i], short: `D${i + 1}`, glyph: "◌", color: DRAFT_COLORS[i], textColor: DRAFT_TEXT_COLORS[i] },
    ]),
  ),
  done: { key: "done", label: "Done", short: "Done", glyph: "✓", color: "#22c55e", textColor: "#16a34a" },
});

/** What a research card shows in place of its stage. */
export const RESEARCH_STAGE_META: StageMeta = Object.freeze({
  key: "research",
  label: "Research",
  short: "Res",
  glyph: "⌕",
  color: "#b61010",
  textColor: "#b61010",
});

/** The stage of a status: null for none, "+done" removed, older names translated. */
export function normStatus(status: string | null | undefined): string | null {
  if (status === null || status === undefined || status === "") return null;
  let stage = status.endsWith(DONE_SUFFIX) ? status.slice(0, -DONE_SUFFIX.length) : status;
  if (stage === "") return null;
  stage = OLD_NAMES[stage] ?? stage;
  return stage;
}

/** True for "done" and for any status finished at its stage. */
export function statusIsDone(status: string | null | undefined): boolean {
  return status === "done" || (typeof status === "string" && status.endsWith(DONE_SUFFIX));
}

/** The status with the done mark set or cleared. */
export function withDone(status: string | null | undefined, done: boolean): string | null {
  const stage = normStatus(status);
  if (done) return stage === null || stage === "done" ? "done" : `${stage}${DONE_SUFFIX}`;
  return stage === "done" ? null : stage;
}

/** The badge label of a status: the stage label, followed by " ✓" when a staged card is done. */
export function stageLabel(status: string | null | undefined): string | null {
  const stage = normStatus(status);
  if (stage === null) return null;
  const meta = STAGE_META[stage];
  if (!meta) return stage;
  return stage !== "done" && statusIsDone(status) ? `${meta.label} ✓` : meta.label;
}
