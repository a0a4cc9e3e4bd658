// One evaluation of the board for Live Reporting, each part kept from the
// last one while what it reads holds the same: the pattern findings, the
// prose read against its plan (only changed notes are read again), the arcs
// out of order and the continuity rows. An unchanged board gives back the
// same report object, so nothing is drawn again.

import { boardLabels } from "../../../../planner/chapters";
import type { ArcLists, Board, CardData, UidIndex } from "../../../../planner/model";
import { orderCheck } from "../../side/model";
import { createPatternMemo, patternScenes, plantInputs, type SceneLabelOf } from "../../patterns/model";
import {
  againstPlan,
  measuredCards,
  planCardsOf,
  ProseMeasurer,
  type KnownName,
  type PlanFinding,
  type StackedPlan,
} from "../../measured/model";
import { outOfOrderArcs } from "./outOfOrder";
import type { LiveContinuityRow, LiveReport } from "./liveSummary";

export interface LiveInputs {
  board: Board;
  /** The board's cards as the page draws them, by slot (their Speed words in force); made in the run, not before. */
  cards(): readonly CardData[];
  arcs: ArcLists;
  uidIndex: UidIndex;
  /** The continuity warnings as rows; asked only while they are shown. */
  continuity(): readonly LiveContinuityRow[];
  continuityOn: boolean;
  on: boolean;
  /** The names the prose measurement knows; asked only when prose is read. */
  known(): readonly KnownName[];
  stacked: StackedPlan;
}

const NONE: readonly never[] = [];

/** The previous value while the next one holds the same, by its JSON. */
function keeper<T>(): (next: T) => T {
  let last: { value: T; json: string } | null = null;
  return (next) => {
    const json = JSON.stringify(next);
    if (last && last.json === json) return last.value;
    last = { value: next, json };
    return next;
  };
}

/** A scene label function that stays the same while the labels it gives do. */
function stableLabels(): (board: Board, slots: readonly number[]) => SceneLabelOf {
  let last: { key: string; fn: SceneLabelOf } | null = null;
  return (board, slots) => {
    const label = boardLabels(board);
    const labels = slots.map((s) => label(s, null));
    const key = labels.join("\u0001");
    if (last && last.key === key) return last.fn;
    const fn: SceneLabelOf = (i) => labels[i] ?? "";
    last = { key, fn };
    return fn;
  };
}

export type LiveEvaluator = (inputs: LiveInputs) => LiveReport;

/** An evaluator with its own memory of the last board it read. */
export function createLiveEvaluator(measurer = new ProseMeasurer()): LiveEvaluator {
  const patterns = createPatternMemo();
  const labels = stableLabels();
  const plan = keeper<readonly PlanFinding[]>();
  const order = keeper<LiveReport["outOfOrder"]>();
  const continuity = keeper<readonly LiveContinuityRow[]>();
  let last: LiveReport | null = null;

  return (i) => {
    const cards = i.cards();
    const scenes = patternScenes(cards);
    const findings = patterns(
      scenes,
      plantInputs(i.arcs.plantPayoffs ?? []),
      labels(
        i.board,
        scenes.map((s) => s.slot),
      ),
      i.on,
    );
    let planRows: readonly PlanFinding[] = NONE;
    if (i.on && i.board.backstage !== true) {
      const read = measuredCards(i.board);
      if (read.length > 0) {
        const measured = measurer.measure(read, i.known());
        const label = boardLabels(i.board);
        planRows = againstPlan(
          planCardsOf(i.board, read, cards, i.stacked, (slot, stack) => `Scene ${label(slot, stack)}`),
          measured,
        );
      }
    }
    const next: LiveReport = {
      on: i.on,
      continuityOn: i.continuityOn,
      findings,
      plan: plan(planRows),
      outOfOrder: order(outOfOrderArcs(i.arcs, orderCheck(i.board, i.uidIndex))),
      continuity: continuity(i.continuityOn ? i.continuity() : NONE),
    };
    if (
      last &&
      last.on === next.on &&
      last.continuityOn === next.continuityOn &&
      last.findings === next.findings &&
      last.plan === next.plan &&
      last.outOfOrder === next.outOfOrder &&
      last.continuity === next.continuity
    ) {
      return last;
    }
    last = next;
    return next;
  };
}
