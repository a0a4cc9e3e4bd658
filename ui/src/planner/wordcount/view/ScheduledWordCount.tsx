// Word Count under its tool, told by the writer's schedule what today asks
// of this board and how many words a page of its script holds.

import { bookKey, type PlanContext } from "../../../schedule";
import { usePlanContext, useSchedule } from "../../../schedule/hooks";
import type { HostedPanelProps } from "../../toolbar";
import { WordCountPanel } from "./WordCountPanel";

/** The words the plan asks of a board of the plan's open project today, or null when it asks none. */
export function todayTargetOf(ctx: PlanContext | null, boardId: string): number | null {
  const key = ctx?.projectId ? bookKey(ctx.projectId, boardId) : null;
  return key ? (ctx?.plan.books.find((b) => b.bookId === key)?.todayTarget ?? null) : null;
}

export function ScheduledWordCount(props: HostedPanelProps) {
  const ctx = usePlanContext();
  const schedule = useSchedule();
  const { board, controller } = props.context;
  const key = ctx?.projectId ? bookKey(ctx.projectId, board.id) : null;
  const pages = {
    target: typeof board.targetPages === "number" ? board.targetPages : null,
    wordsPerPage: key ? (schedule.pageRatio[key] ?? null) : null,
    onTargetChange: (n: number | null) => controller.editBoard((b) => ({ ...b, targetPages: n })),
  };
  return <WordCountPanel {...props} scheduleTarget={todayTargetOf(ctx, board.id)} pages={pages} />;
}
