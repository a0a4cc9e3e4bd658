// What the Today panel shows, section by section, worked out from the plan
// context alone so each condition can be checked without a screen.

import {
  addDays,
  amountText,
  durationText,
  paceSpread,
  shortDate,
  storyDebtSentence,
  structureSentence,
  weekMondays,
  type BookPlan,
  type Job,
  type PlanContext,
  type PayDebt,
  type PlanMilestone,
  type Project,
  type SceneShare,
} from "../../model";

export type Scope = "project" | "all";

export type { PayDebt } from "../../model";

export interface BookCardView {
  key: string;
  heading: string;
  active: boolean;
  /** One sentence instead of the figures, or null when the figures show. */
  note: string | null;
  words: number;
  target: number | null;
  percent: number;
  met: boolean;
  line: string | null;
  scenes: { uid: string; text: string; why: string | null }[];
  moreScenes: number;
  sprint: { minutes: number; goal: number } | null;
  short: { text: string; moveTo: string | null } | null;
  overTarget: { text: string; sum: number } | null;
  likely: string | null;
}

export interface TodayView {
  lastWeek: { text: string; monday: string } | null;
  joined: { id: string; text: string } | null;
  overdue: Job[];
  shelvedDue: { id: string; text: string }[];
  noWeek: boolean;
  projectNote: { text: string; action: "bring" | "back" | null } | null;
  nextMilestone: { name: string; when: string; meta: string } | null;
  heading: string | null;
  books: BookCardView[];
  noBookNote: boolean;
  jobsToday: Job[] | null;
  canAddJob: boolean;
  debt: string | null;
  showBeforeYouWrite: boolean;
  showSuggestions: boolean;
  dayOffButton: string | null;
  pace: string | null;
  thisProject: { focus: boolean } | null;
  outOfProduction: { id: string; name: string; text: string }[];
}

function plural(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

function likelyText(plan: BookPlan, spread: ReturnType<typeof paceSpread>): string | null {
  if (!plan.finish || plan.remaining <= 0) return null;
  const { early, late } = plan.finish;
  if (early === late) return `Likely done on ${shortDate(early)}`;
  const word = spread?.word ?? "wide";
  const tail =
    word === "firm"
      ? ", a firm estimate"
      : word === "rough"
        ? ", a rough estimate while your pace settles"
        : ", a wide estimate: your pace still varies a lot from day to day";
  return `Likely done between ${shortDate(early)} and ${shortDate(late)}${tail}`;
}

function capitalised(t: string): string {
  return t.charAt(0).toUpperCase() + t.slice(1);
}

function sceneText(s: SceneShare, wpp: number | null): { uid: string; text: string; why: string | null } {
  const text = `${s.title ?? "Untitled scene"}${s.part ? " · carries on" : ""}`;
  const why = s.kind && s.why ? `${capitalised(s.why)}, so ${amountText(s.words, wpp)}, not ${amountText(s.words * s.factor, wpp)}` : null;
  return { uid: s.uid, text, why };
}

function bookCard(ctx: PlanContext, plan: BookPlan, scope: Scope, projects: Readonly<Record<string, Project>>): BookCardView {
  const stored = ctx.projects.find((p) => p.id === plan.projectId);
  const book = stored?.books.find((b) => b.id === plan.bookId);
  const wpp = book?.pages?.wordsPerPage ?? null;
  const inPages = book?.pages !== null && book?.pages !== undefined;
  const heading = scope === "all" ? `${projects[plan.projectId]?.name || "Project"} · ${plan.name}` : plan.name;
  const words = ctx.wordsToday(plan.bookId);
  const active = plan.bookId === ctx.activeBook;
  const remaining = amountText(plan.remaining, wpp);
  const dayOff = ctx.schedule.week.daysOff.includes(ctx.today);
  const target = plan.todayTarget;
  const view: BookCardView = {
    key: plan.bookId,
    heading,
    active,
    note: null,
    words,
    target,
    percent: 0,
    met: false,
    line: null,
    scenes: [],
    moreScenes: 0,
    sprint: null,
    short: null,
    overTarget: null,
    likely: likelyText(plan, paceSpread(ctx.pace)),
  };
  if (inPages && book!.pages!.target !== null && !wpp) {
    view.note = `${amountText(words)} today. Its daily pages appear once the script has about 5 pages to measure them by.`;
  } else if (plan.deadlinePassed) {
    view.note = `The deadline, ${shortDate(plan.deadline!)}, has passed with ${remaining} to go. Set a new one in Word Count.`;
  } else if (plan.remaining <= 0) {
    view.note = `All its ${inPages ? "pages" : "words"} are written.`;
  } else if (target === null || plan.todayHours < 0.01) {
    view.note = dayOff
      ? `A day off. Its ${remaining} move to the days ahead.`
      : plan.deadline
        ? "No hours are free for it today."
        : "It takes spare time when your other books have what they need.";
  } else {
    view.percent = target > 0 ? Math.min(100, Math.round((words / target) * 100)) : 100;
    view.met = words >= target;
    view.line = `about ${durationText(plan.todayHours)} · ${remaining} left${plan.deadline ? ` · due ${shortDate(plan.deadline)}` : ""}`;
    const scenes = plan.scenesByDay[ctx.today] ?? [];
    view.scenes = scenes.slice(0, 4).map((s) => sceneText(s, wpp));
    view.moreScenes = Math.max(0, scenes.length - 4);
    if (active && !view.met) {
      view.sprint = { minutes: Math.min(90, Math.max(10, Math.round(60 * plan.todayHours))), goal: Math.max(0, target - words) };
    }
  }
  if (plan.shortHours > 0.05 && !plan.deadlinePassed && plan.deadline) {
    const could = plan.suggestedDeadline ? ` It could be done by ${shortDate(plan.suggestedDeadline)}.` : "";
    view.short = {
      text: `At your pace this needs ${durationText(plan.shortHours)} more than your week has before ${shortDate(plan.deadline)}.${could}`,
      moveTo: active ? plan.suggestedDeadline : null,
    };
  }
  if (book && !inPages && book.bookTarget !== null && book.bookTarget > 0) {
    const sum = book.cards.reduce((acc, c) => acc + (c.target !== null && c.target > 0 ? c.target : c.written), 0);
    if (sum > book.bookTarget) {
      view.overTarget = {
        text: `Your scene targets add up to ${amountText(sum)}, more than your ${amountText(book.bookTarget)} book target.`,
        sum,
      };
    }
  }
  return view;
}

function milestoneWhen(m: PlanMilestone, today: string): string {
  if (m.date === today) return "Today";
  if (m.date === addDays(today, 1)) return "Tomorrow";
  const n = Math.round((new Date(`${m.date}T12:00:00`).getTime() - new Date(`${today}T12:00:00`).getTime()) / 86400000);
  return `In ${n} days, ${shortDate(m.date)}`;
}

const MILESTONE_KIND: Readonly<Record<PlanMilestone["kind"], string>> = {
  deadline: "deadline",
  route: "route to publication",
  own: "your milestone",
};

/** Every section of Today for the plan context, the scope and the open project's debt. */
export function todayView(ctx: PlanContext, scope: Scope, payDebt: PayDebt | null = ctx.payDebt): TodayView {
  const s = ctx.schedule;
  const today = ctx.today;
  const pid = ctx.projectId;
  const stored = pid ? s.projects[pid] : undefined;
  const inProduction = stored?.state === "production";
  const inScope = (projectId: string) => scope === "all" || projectId === pid;
  const weekHasHours = s.week.hours.some((h) => h > 0);
  const dayOff = s.week.daysOff.includes(today);

  const { lastMonday } = weekMondays(today);
  const review = ctx.weekReview(lastMonday);
  const structure = structureSentence(review.structure);
  let lastWeek: TodayView["lastWeek"] = null;
  if ((review.written > 0 || review.jobsDone > 0 || review.stageMoves > 0 || structure) && s.reviewSeen !== lastMonday) {
    let text =
      review.asked > 0
        ? `Across all your projects, you wrote ${review.written.toLocaleString()} of the ${review.asked.toLocaleString()} words planned`
        : `Across all your projects, you wrote ${review.written.toLocaleString()} words`;
    text += `, on ${plural(review.daysWritten, "day", "days")}.`;
    if (review.jobsDone > 0) text += ` ${plural(review.jobsDone, "job", "jobs")} done.`;
    if (review.stageMoves > 0) text += ` ${plural(review.stageMoves, "scene", "scenes")} moved up a stage.`;
    if (structure) text += ` ${structure}`;
    lastWeek = { text, monday: lastMonday };
  }

  const joinedId = s.joinedNotice;
  const joined = joinedId ? { id: joinedId, text: `${s.projects[joinedId]?.name || "This project"} joined your Schedule.` } : null;

  const overdue = s.jobs.filter((j) => !j.done && j.date !== null && j.date < today && inScope(j.projectId));
  const shelvedDue = Object.values(s.projects)
    .filter((p) => p.state === "shelved" && p.shelvedUntil !== null && p.shelvedUntil <= today)
    .map((p) => ({
      id: p.id,
      text: `${p.name || "This project"} was shelved until ${shortDate(p.shelvedUntil!)}. Bring it back into production?`,
    }));

  let projectNote: TodayView["projectNote"] = null;
  if (scope === "project" && !inProduction) {
    if (!ctx.summary) projectNote = { text: "Save this project to a file to bring it into your Schedule.", action: null };
    else if (!stored || stored.state === "out")
      projectNote = { text: "This project is not in your Schedule. Bring it into production to plan its writing.", action: "bring" };
    else if (stored.state === "shelved")
      projectNote = {
        text: `This project is shelved${stored.shelvedUntil ? ` until ${shortDate(stored.shelvedUntil)}` : ""}. It keeps its deadlines and takes none of your hours.`,
        action: "back",
      };
    else projectNote = { text: "This project is retired. It keeps its deadlines and takes none of your hours.", action: "back" };
  }

  const next = ctx.milestones.find((m) => m.date >= today && inScope(m.projectId));
  let nextMilestone: TodayView["nextMilestone"] = null;
  if (next) {
    const p = s.projects[next.projectId];
    const bookName = next.bookId ? p?.books.find((b) => b.id === next.bookId)?.name : null;
    const meta = [p?.name || "Project", bookName, MILESTONE_KIND[next.kind]].filter((x): x is string => !!x).join(" · ");
    nextMilestone = { name: `⚑ ${next.name}`, when: milestoneWhen(next, today), meta };
  }

  const shownPlans = ctx.plan.books.filter((b) => inScope(b.projectId));
  const books = weekHasHours ? shownPlans.map((b) => bookCard(ctx, b, scope, s.projects)) : [];
  const jobsTodayAll = s.jobs.filter((j) => j.date === today && inScope(j.projectId));
  const showJobs = (weekHasHours && jobsTodayAll.length > 0) || (scope === "project" && inProduction);

  let pace: string | null = null;
  if (weekHasHours) {
    const rate = ctx.pace.wordsPerHour !== null ? Math.round(ctx.pace.wordsPerHour).toLocaleString() : "";
    pace =
      ctx.pace.source === "record"
        ? `About ${rate} words an hour, measured by the Writing Record over ${ctx.pace.days} writing days.`
        : ctx.pace.source === "history"
          ? `About ${rate} words an hour, from your word history over the hours you planned. Switch on the Writing Record for a pace measured from your real writing time.`
          : ctx.pace.source === "estimate"
            ? `About ${rate} words an hour, your own estimate, until there are five writing days.`
            : "There is no pace yet. Add your own estimate in Settings, Schedule, until you have five writing days.";
  }

  const outOfProduction =
    scope === "all"
      ? Object.values(s.projects)
          .filter((p) => p.state === "shelved" || p.state === "retired")
          .map((p) => ({
            id: p.id,
            name: p.name || "Project",
            text: p.state === "retired" ? "retired" : p.shelvedUntil ? `shelved until ${shortDate(p.shelvedUntil)}` : "shelved",
          }))
      : [];

  return {
    lastWeek,
    joined,
    overdue,
    shelvedDue,
    noWeek: !weekHasHours,
    projectNote,
    nextMilestone,
    heading: weekHasHours && books.length > 0 ? (dayOff ? "Today is a day off" : "Today") : null,
    books,
    noBookNote: weekHasHours && scope === "project" && inProduction && !ctx.plan.books.some((b) => b.projectId === pid),
    jobsToday: showJobs ? jobsTodayAll : null,
    canAddJob: showJobs && scope === "project" && !!pid,
    debt: inProduction && payDebt?.pressing ? storyDebtSentence(payDebt) : null,
    showBeforeYouWrite: !!inProduction && ctx.nextScenes.length > 0,
    showSuggestions: !!inProduction && ctx.suggestions.length > 0,
    dayOffButton: weekHasHours ? (dayOff ? "Undo the day off" : "I can't work today") : null,
    pace,
    thisProject: scope === "project" && inProduction ? { focus: stored!.focus } : null,
    outOfProduction,
  };
}

/** "One job from Monday 5 January wasn't done." or "2 jobs from … to … weren't done." */
export function overdueText(jobs: readonly Job[]): { lead: string; advice: string; moveLabel: string } {
  const dates = jobs.map((j) => j.date!).sort();
  const long = (d: string) => new Date(`${d}T12:00:00`).toLocaleDateString(undefined, { weekday: "long", day: "numeric", month: "long" });
  const span =
    dates[0] === dates[dates.length - 1] ? `from ${long(dates[0])}` : `from ${long(dates[0])} to ${long(dates[dates.length - 1])}`;
  const one = jobs.length === 1;
  return {
    lead: one ? `One job ${span} wasn't done.` : `${jobs.length} jobs ${span} weren't done.`,
    advice: `${one ? "Move it along so nothing is lost." : "Move them along so nothing is lost."} Your words for the coming days adjust to make room.`,
    moveLabel: one ? "Move it to today" : "Move them to today",
  };
}

/** The meta line of a job row. */
export function jobMeta(job: Job, projectName: string | null): string {
  const kinds: Record<Job["kind"], string> = {
    revise: "Revise",
    research: "Research",
    develop: "Develop",
    housekeeping: "Housekeeping",
    publish: "Publishing",
    own: "Your own",
  };
  const parts = [kinds[job.kind]];
  if (projectName) parts.push(projectName);
  parts.push(durationText(job.minutes / 60));
  if (job.moved === 1) parts.push("moved once");
  else if (job.moved > 1) parts.push(`moved ${job.moved} times`);
  if (job.done && job.doneBy === "board") parts.push("ticked when its draft moved on");
  return parts.join(" · ");
}

/** A sprint for a job: its minutes kept within 5 to 90. */
export function jobSprintMinutes(minutes: number): number {
  return Math.min(90, Math.max(5, minutes));
}
