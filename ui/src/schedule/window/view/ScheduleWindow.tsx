// The Schedule: a full-window overlay for planning and review across every
// project, with its rail of tabs. It holds only view state; every figure
// comes from the plan context and every change goes through the store.

import { useEffect, useRef, useState } from "react";
import type { PlanContext } from "../../model";
import { frameSubtitle, RAIL, TAB_TEXTS, type ScheduleTab } from "../model/frameText";
import type { ChapterInput } from "../model/chapterChecks";
import type { WorkInsights } from "../model/workInsights";
import { CalendarTab } from "./CalendarTab";
import { ChaptersTab } from "./ChaptersTab";
import { ForecastTab } from "./ForecastTab";
import { ProjectsTab } from "./ProjectsTab";
import { RouteTab } from "./RouteTab";
import { WhatIfTab } from "./WhatIfTab";
import { WritingTab } from "./WritingTab";
import "./scheduleWindow.css";

/** The words a board calls its groups and cards by. */
export interface GroupWords {
  one: string;
  many: string;
  card: string;
  cards: string;
}

export const DEFAULT_GROUP_WORDS: GroupWords = { one: "Chapter", many: "Chapters", card: "scene", cards: "scenes" };

export interface ScheduleWindowProps {
  ctx: PlanContext;
  onClose(): void;
  /** The back button's label. */
  backLabel?: string;
  groupWords?: GroupWords;
  /** Opens another project of the Schedule by its path. */
  onOpenProject?(path: string): void;
  /** Shows a card of the open project by its uid (the chapters' Open). */
  onOpenCard?(uid: string): void;
  /** What the open project's writing record says about how the writer works, where the window can read it. */
  work?: WorkInsights | null;
  /** The open board's chapters, its cast and their profile entries; without them the chapters tab stays out. */
  board?: {
    chapters: readonly ChapterInput[];
    cast: readonly string[];
    profileTypes(name: string): ReadonlySet<string>;
    placeFields?(name: string): ReadonlySet<string>;
    /** The board's own words for its groups and cards, where they are not chapters and scenes. */
    groupWords?: GroupWords;
  };
}

function tabTitle(tab: ScheduleTab, words: GroupWords): string {
  return tab === "chapters" ? words.many : TAB_TEXTS[tab].title;
}

function CalendarGlyph() {
  return (
    <svg className="qm-sched-glyph" viewBox="0 0 24 24" width="22" height="22" aria-hidden="true">
      <rect x="3.5" y="5" width="17" height="16" rx="2" fill="none" stroke="currentColor" strokeWidth="1.6" />
      <path d="M3.5 10h17M8 3v4M16 3v4" fill="none" stroke="currentColor" strokeWidth="1.6" strokeLinecap="round" />
    </svg>
  );
}

export default function ScheduleWindow({
  ctx,
  onClose,
  backLabel = "Planner",
  groupWords: given,
  onOpenProject,
  board,
  onOpenCard,
  work = null,
}: ScheduleWindowProps) {
  const groupWords = given ?? board?.groupWords ?? DEFAULT_GROUP_WORDS;
  const [tab, setTab] = useState<ScheduleTab>("calendar");
  const body = useRef<HTMLDivElement>(null);
  useEffect(() => body.current?.scrollTo?.({ top: 0 }), [tab]);
  const blurb =
    tab === "chapters"
      ? `What each ${groupWords.one.toLowerCase()} still needs once its ${groupWords.cards} are written: names to tag, gaps, open notes, and characters and places to develop.`
      : TAB_TEXTS[tab].blurb;
  return (
    <div className="qm-sched" role="dialog" aria-modal="true" aria-label="Schedule">
      <header className="qm-sched-head">
        <button type="button" className="qm-sched-back" onClick={onClose}>
          ‹ {backLabel}
        </button>
        <CalendarGlyph />
        <div className="qm-sched-titles">
          <h1>Schedule</h1>
          <p>{frameSubtitle(ctx)}</p>
        </div>
        <button type="button" className="qm-sched-close" aria-label="Close the Schedule" title="Close" onClick={onClose}>
          ×
        </button>
      </header>
      <div className="qm-sched-main">
        <nav className="qm-sched-rail" aria-label="Schedule tabs">
          {RAIL.map((g) => (
            <div key={g.group} className="qm-sched-rail-group">
              <div className="qm-sched-rail-title">{g.group}</div>
              {g.tabs
                .filter((t) => t !== "chapters" || board)
                .map((t) => (
                  <button key={t} type="button" aria-current={tab === t ? "page" : undefined} onClick={() => setTab(t)}>
                    {tabTitle(t, groupWords)}
                  </button>
                ))}
            </div>
          ))}
          <p className="qm-sched-rail-foot">
            Every figure comes from your own writing and your writing week. Set the week in Settings, Schedule.
          </p>
        </nav>
        <div className="qm-sched-body" ref={body}>
          <div className="qm-sched-tab-head">
            <h2>{tabTitle(tab, groupWords)}</h2>
            <p>{blurb}</p>
          </div>
          {tab === "calendar" ? <CalendarTab ctx={ctx} /> : null}
          {tab === "forecast" ? <ForecastTab ctx={ctx} /> : null}
          {tab === "writing" ? <WritingTab ctx={ctx} work={work} /> : null}
          {tab === "whatif" ? <WhatIfTab ctx={ctx} /> : null}
          {tab === "projects" ? <ProjectsTab ctx={ctx} onOpenProject={onOpenProject} /> : null}
          {tab === "route" ? <RouteTab ctx={ctx} /> : null}
          {tab === "chapters" && board ? (
            <ChaptersTab
              ctx={ctx}
              chapters={board.chapters}
              cast={board.cast}
              profileTypes={board.profileTypes}
              placeFields={board.placeFields}
              words={groupWords}
              onOpenCard={onOpenCard}
            />
          ) : null}
        </div>
      </div>
    </div>
  );
}
