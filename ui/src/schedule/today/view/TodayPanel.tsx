// Today: the plan turned into the day's instructions, beside the board.

import { useRef, useState } from "react";
import type { HostedPanelProps } from "../../../planner/toolbar";
import { Icon } from "../../../kit/Icon";
import { compressCoverImage, saveCompileCover } from "../../../exchange";
import { usePlanContext } from "../../hooks";
import { shelvedUntil, shortDate, SHELVE_CHOICES, type PlanContext } from "../../model";
import {
  bringIntoProduction,
  dismissJoinedNotice,
  requestScheduleSettings,
  setFocus,
  setProjectState,
  setReviewSeen,
  setShowPlanOnCards,
  toggleDayOff,
} from "../../store";
import { todayView, type Scope } from "../model";
import { BookCard } from "./BookCard";
import { JobEditor } from "./JobEditor";
import { JobRow } from "./JobRow";
import { OverdueCard } from "./OverdueCard";
import { SuggestionList } from "./SuggestionList";
import "./today.css";
import { requestSprint } from "../../sprint";
import { requestScheduleWindow } from "../../store";

/** The width Today takes beside the board. */
export const TODAY_PANEL_W = 400;

/** What Today asks of the window it shows in: the planner's board, or the Dashboard's channel. */
export interface TodayActions {
  moveDeadline(day: string): void;
  updateTarget(words: number): void;
  openScene(uid: string): void;
  /** The first book's board, whose compile cover "Choose a book cover" sets; null hides the choice. */
  coverBoardId: string | null;
}

interface BodyProps {
  ctx: PlanContext;
  actions: TodayActions;
  notice: string | null;
  setNotice(text: string | null): void;
}

function Body({ ctx, actions, notice, setNotice }: BodyProps) {
  const [scope, setScope] = useState<Scope>("project");
  const [editor, setEditor] = useState(false);
  const [shelve, setShelve] = useState(false);
  const [coverMessage, setCoverMessage] = useState<string | null>(null);
  const coverInput = useRef<HTMLInputElement>(null);
  const view = todayView(ctx, scope);
  const pid = ctx.projectId;
  const s = ctx.schedule;
  const openSchedule = () => requestScheduleWindow("open");
  const sprint = (minutes: number, goal?: number) => requestSprint(minutes, goal && goal > 0 ? goal : null);
  const projectName = (id: string) => (scope === "all" ? s.projects[id]?.name || "Project" : null);
  const coverBoard = actions.coverBoardId;

  const chooseCover = async (file: File | undefined) => {
    if (!file || !coverBoard) return;
    try {
      await saveCompileCover(coverBoard, await compressCoverImage(file));
      setCoverMessage("Cover saved. It shows on the Welcome screen.");
    } catch (err) {
      setCoverMessage(err instanceof Error && err.message ? err.message : "Could not read that image.");
    }
  };

  return (
    <div className="qm-today-body">
      {notice ? (
        <p className="qm-today-notice" role="status">
          {notice}
          <button type="button" className="qm-today-link" onClick={() => setNotice(null)}>
            OK
          </button>
        </p>
      ) : null}
      {view.lastWeek ? (
        <section className="qm-today-card" aria-label="Last week">
          <h3>Last week</h3>
          <p>{view.lastWeek.text}</p>
          <div className="qm-today-row">
            <button type="button" className="qm-button" onClick={openSchedule}>
              See it in the Schedule
            </button>
            <button type="button" className="qm-button" onClick={() => setReviewSeen(view.lastWeek!.monday)}>
              OK
            </button>
          </div>
        </section>
      ) : null}
      {view.joined ? (
        <section className="qm-today-card" aria-label="Joined">
          <p>{view.joined.text}</p>
          <div className="qm-today-row">
            <button type="button" className="qm-button" onClick={() => setProjectState(view.joined!.id, "out")}>
              Undo
            </button>
            <button type="button" className="qm-button" onClick={dismissJoinedNotice}>
              OK
            </button>
          </div>
        </section>
      ) : null}
      <OverdueCard jobs={view.overdue} schedule={s} today={ctx.today} />
      {view.shelvedDue.map((p) => (
        <section key={p.id} className="qm-today-card">
          <p>{p.text}</p>
          <button type="button" className="qm-button" onClick={() => setProjectState(p.id, "production")}>
            Bring back
          </button>
        </section>
      ))}
      {view.noWeek ? (
        <section className="qm-today-card">
          <p>Set your writing week, the days you write and roughly how long, and the Schedule works out each day&apos;s words.</p>
          <button type="button" className="qm-button qm-button-primary" onClick={requestScheduleSettings}>
            Set your writing week
          </button>
        </section>
      ) : null}
      <div className="qm-today-scope" role="radiogroup" aria-label="Scope">
        <button type="button" role="radio" aria-checked={scope === "project"} onClick={() => setScope("project")}>
          This project
        </button>
        <button type="button" role="radio" aria-checked={scope === "all"} onClick={() => setScope("all")}>
          All projects
        </button>
      </div>
      {view.projectNote ? (
        <section className="qm-today-card">
          <p>{view.projectNote.text}</p>
          {view.projectNote.action === "bring" && ctx.summary ? (
            <button type="button" className="qm-button qm-button-primary" onClick={() => bringIntoProduction(ctx.summary!)}>
              Bring into production
            </button>
          ) : view.projectNote.action === "back" && pid ? (
            <button type="button" className="qm-button" onClick={() => setProjectState(pid, "production")}>
              Bring back
            </button>
          ) : null}
        </section>
      ) : null}
      {view.nextMilestone ? (
        <section className="qm-today-card" aria-label="Next milestone">
          <h3>Next milestone</h3>
          <p>
            <b>{view.nextMilestone.name}</b>
          </p>
          <p className="qm-today-meta">
            {view.nextMilestone.when} · {view.nextMilestone.meta}
          </p>
        </section>
      ) : null}
      {view.heading ? <h3 className="qm-today-heading">{view.heading}</h3> : null}
      {view.books.map((b) => (
        <BookCard key={b.key} view={b} onSprint={sprint} onMoveDeadline={actions.moveDeadline} onUpdateTarget={actions.updateTarget} />
      ))}
      {view.noBookNote ? <p className="qm-today-card">Give a board a deadline in Word Count to plan its words.</p> : null}
      {view.jobsToday ? (
        <section aria-label="Jobs today">
          <h3 className="qm-today-heading">Jobs today</h3>
          <ul className="qm-today-list">
            {view.jobsToday.map((j) => (
              <JobRow key={j.id} job={j} projectName={projectName(j.projectId)} onSprint={sprint} />
            ))}
          </ul>
          {view.canAddJob && pid ? (
            editor ? (
              <JobEditor ctx={ctx} projectId={pid} day={ctx.today} onDone={() => setEditor(false)} />
            ) : (
              <button type="button" className="qm-today-link" onClick={() => setEditor(true)}>
                + Add a job
              </button>
            )
          ) : null}
        </section>
      ) : null}
      {view.debt ? (
        <section className="qm-today-card">
          <h3>Threads still open</h3>
          <p>{view.debt}</p>
        </section>
      ) : null}
      {view.showBeforeYouWrite ? (
        <section aria-label="Before you write">
          <h3 className="qm-today-heading">Before you write</h3>
          <ul className="qm-today-list">
            {ctx.nextScenes.map((n) => (
              <li key={n.uid} className="qm-today-each">
                <span>{n.title}</span>
                <button type="button" className="qm-today-link" onClick={() => actions.openScene(n.uid)}>
                  Open the scene
                </button>
                {n.needs.map((need) => (
                  <span key={need} className="qm-today-meta">
                    {need}
                  </span>
                ))}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {view.showSuggestions && pid ? (
        <section aria-label="Suggested by your board">
          <h3 className="qm-today-heading">Suggested by your board</h3>
          <div className="qm-today-suggest-box">
            <SuggestionList suggestions={ctx.suggestions} projectId={pid} today={ctx.today} />
          </div>
          {ctx.suggestions.length > 3 ? (
            <button type="button" className="qm-today-link" onClick={openSchedule}>
              See all {ctx.suggestions.length} in the Schedule
            </button>
          ) : null}
        </section>
      ) : null}
      {view.dayOffButton ? (
        <button type="button" className="qm-button qm-today-dayoff" onClick={() => toggleDayOff(ctx.today)}>
          {view.dayOffButton}
        </button>
      ) : null}
      {view.pace ? (
        <section aria-label="Your pace">
          <h3 className="qm-today-heading">Your pace</h3>
          <p className="qm-today-meta">{view.pace}</p>
        </section>
      ) : null}
      {view.thisProject && pid ? (
        <section className="qm-today-card" aria-label="This project">
          <h3>This project</h3>
          <p>{view.thisProject.focus ? "Focus: spare hours come here first." : "In production."}</p>
          <div className="qm-today-row">
            <button type="button" className="qm-button" onClick={() => setFocus(view.thisProject!.focus ? null : pid)}>
              {view.thisProject.focus ? "Remove Focus" : "Make it the Focus"}
            </button>
            <button type="button" className="qm-button" aria-expanded={shelve} onClick={() => setShelve((v) => !v)}>
              Shelve
            </button>
            <button type="button" className="qm-button" onClick={() => setProjectState(pid, "retired")}>
              Retire
            </button>
          </div>
          {shelve ? (
            <div className="qm-today-row">
              {SHELVE_CHOICES.map(([label, days]) => (
                <button
                  key={label}
                  type="button"
                  className="qm-today-link"
                  onClick={() => {
                    setProjectState(pid, "shelved", shelvedUntil(ctx.today, days));
                    setShelve(false);
                  }}
                >
                  {label}
                </button>
              ))}
            </div>
          ) : null}
          <label className="qm-today-switch">
            <input type="checkbox" checked={s.showPlanOnCards} onChange={(e) => setShowPlanOnCards(e.target.checked)} />
            Show planned days on cards
          </label>
          {coverBoard !== null ? (
            <>
              <button type="button" className="qm-today-link" onClick={() => coverInput.current?.click()}>
                Choose a book cover
              </button>
              <input
                ref={coverInput}
                type="file"
                accept="image/jpeg,image/png"
                hidden
                onChange={(e) => {
                  void chooseCover(e.target.files?.[0]);
                  e.target.value = "";
                }}
              />
            </>
          ) : null}
          {coverMessage ? (
            <p className="qm-today-meta" role="status">
              {coverMessage}
            </p>
          ) : null}
        </section>
      ) : null}
      {view.outOfProduction.length > 0 ? (
        <section aria-label="Out of production">
          <h3 className="qm-today-heading">Out of production</h3>
          <ul className="qm-today-list">
            {view.outOfProduction.map((p) => (
              <li key={p.id} className="qm-today-each">
                <span>
                  {p.name} · {p.text}
                </span>
                <button type="button" className="qm-today-link" onClick={() => setProjectState(p.id, "production")}>
                  Bring back
                </button>
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      <p className="qm-today-date">{shortDate(ctx.today)}</p>
    </div>
  );
}

/** Shows a card of the open project by uid: the active board's at once, another board's after switching to it. */
function openScene(context: HostedPanelProps["context"], uid: string): void {
  const find = (board: { slotUids?: (string | null)[]; stackUids?: ((string | null)[] | null)[] }) => {
    const slot = (board.slotUids ?? []).indexOf(uid);
    if (slot >= 0) return { slot, stack: null };
    const stacks = board.stackUids ?? [];
    for (let i = 0; i < stacks.length; i++) {
      const j = (stacks[i] ?? []).indexOf(uid);
      if (j >= 0) return { slot: i, stack: j };
    }
    return null;
  };
  const here = find(context.board);
  if (here) {
    context.controller.revealCard(here.slot, here.stack);
    return;
  }
  const other = context.session.getState().boards.find((b) => find(b));
  if (other) context.session.switchBoard(other.id);
}

/** Today beside the board of the planner page. */
export function TodayPanel({ context, onClose }: HostedPanelProps) {
  const actions: TodayActions = {
    moveDeadline: (d) => context.controller.editBoard((board) => ({ ...board, targetDeadline: d })),
    updateTarget: (n) => context.controller.editBoard((board) => ({ ...board, targetWordCount: n })),
    openScene: (uid) => openScene(context, uid),
    coverBoardId: context.session.getState().boards.find((b) => !b.backstage)?.id ?? null,
  };
  return <TodayView actions={actions} onClose={onClose} />;
}

/** Today over the plan context of this window, with the window's own actions. */
export function TodayView({ actions, onClose }: { actions: TodayActions; onClose(): void }) {
  const ctx = usePlanContext();
  const [notice, setNotice] = useState<string | null>(null);
  return (
    <aside className="qm-today" aria-label="Today">
      <header className="qm-today-header">
        <Icon name="calendar" size={20} />
        <h2>Today</h2>
        <button
          type="button"
          className="qm-button"
          title="Open the Schedule: calendar, forecast, projects, chapters and the route to publication"
          onClick={() => requestScheduleWindow("open")}
        >
          Open Schedule
        </button>
        <button type="button" className="qm-today-close" title="Close Today" aria-label="Close Today" onClick={onClose}>
          ×
        </button>
      </header>
      {ctx ? (
        <Body ctx={ctx} actions={actions} notice={notice} setNotice={setNotice} />
      ) : (
        <p className="qm-today-body">Reading your Schedule…</p>
      )}
    </aside>
  );
}
