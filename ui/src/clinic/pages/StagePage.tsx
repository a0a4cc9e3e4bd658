// One stage of the land ("/quillmere/<stage>"): its techniques by lens family
// and category, filtered by difficulty, by what the writer is trying to do
// in the scene (Solutions) and by a search, in three views.

import { useState } from "react";
import {
  DazedHeader,
  LibraryFailure,
  LibraryLink,
  SearchField,
  Segmented,
  useLibraryAnswer,
  type LibraryPageProps,
} from "../../library/view";
import { getLensFamilyColor, readList, readTechnique, type TechniqueRecord } from "../../library/model";
import { isPlainObject } from "../../kit/json";
import {
  DIFFICULTIES,
  difficultyCount,
  filterStageTechniques,
  hasDifficulties,
  otherDifficulty,
  SOLUTIONS,
  STAGE_DESCRIPTIONS,
  stageFamilyLabel,
  stageOfSlug,
  stageSummary,
  type StageFilters,
  type StageName,
} from "../model";
import { TechniqueList } from "./TechniqueList";
import { ViewSwitch, type ListView } from "./ViewSwitch";
import { useModalWalk } from "./useModalWalk";
import "./clinic.css";

interface StageAnswer {
  tierTotals: Record<string, number>;
  techniques: TechniqueRecord[];
  families: { name: string; color: string; categories: string[] }[];
}

function readStage(json: unknown): StageAnswer | null {
  const data = isPlainObject(json) && isPlainObject(json.data) ? json.data : null;
  if (!data || !Array.isArray(data.techniques)) return null;
  const tierTotals: Record<string, number> = {};
  if (isPlainObject(data.tierTotals)) for (const [k, v] of Object.entries(data.tierTotals)) if (typeof v === "number") tierTotals[k] = v;
  const groups = Array.isArray(data.lensGroups) ? data.lensGroups.filter(isPlainObject) : [];
  return {
    tierTotals,
    techniques: readList(data.techniques, readTechnique),
    families: groups.map((g) => {
      const name = typeof g.lensName === "string" ? g.lensName : "";
      return {
        name,
        color: typeof g.color === "string" && g.color !== "" ? g.color : getLensFamilyColor(name),
        categories: (Array.isArray(g.categories) ? g.categories : []).flatMap((c) =>
          isPlainObject(c) && typeof c.name === "string" ? [c.name] : [],
        ),
      };
    }),
  };
}

/** A stage page; a slug that is no stage draws nothing. */
export function StagePage({ pathname, search }: LibraryPageProps) {
  const slug = pathname.split("/")[2];
  const stage = stageOfSlug(slug);
  if (!stage) return null;
  return <StageView key={stage} stage={stage} slug={slug!} category={new URLSearchParams(search).get("category")} />;
}

function StageView({ stage, slug, category }: { stage: StageName; slug: string; category: string | null }) {
  const answer = useLibraryAnswer(`/api/quillmere/${slug}`, readStage);
  const [difficulty, setDifficulty] = useState("All");
  const [view, setView] = useState<ListView>("grid");
  const [solutionsOpen, setSolutionsOpen] = useState(false);
  const [goals, setGoals] = useState<ReadonlySet<number>>(new Set());
  const [text, setText] = useState("");

  const techniques = answer.status === "ready" ? answer.data.techniques : [];
  const filters: StageFilters = { category, difficulty, goals, search: text };
  const shown = filterStageTechniques(techniques, stage, filters);
  const walk = useModalWalk(shown);

  if (answer.status === "loading") return <div className="qm-lib-page" />;
  if (answer.status === "failed") {
    return (
      <div className="qm-lib-page">
        <DazedHeader title={stage} region="land" active={slug} />
        <main className="qm-lib-main">
          <LibraryFailure what={`the ${stage} stage`} error={answer.error} onRetry={answer.retry} />
        </main>
      </div>
    );
  }
  const { tierTotals, families } = answer.data;

  const toggleSolutions = () => {
    // Closing the goals clears what was chosen.
    if (solutionsOpen) setGoals(new Set());
    setSolutionsOpen(!solutionsOpen);
  };
  const toggleGoal = (i: number) =>
    setGoals((g) => {
      const next = new Set(g);
      if (next.has(i)) next.delete(i);
      else next.add(i);
      return next;
    });
  const stageGoals = SOLUTIONS[stage];

  const tools = (
    <>
      {hasDifficulties(techniques) ? (
        <Segmented
          label="Difficulty"
          value={difficulty}
          onChange={setDifficulty}
          options={["All", ...DIFFICULTIES].map((tier) => ({
            value: tier,
            label: `${tier} (${tier === "All" ? (tierTotals.All ?? techniques.length) : difficultyCount(tierTotals, techniques, tier)})`,
          }))}
        />
      ) : null}
      <ViewSwitch value={view} onChange={setView} scanTitle="Quick scan: names only" />
      <span className="qm-drop-host">
        <button
          type="button"
          className={`qm-tool-button${solutionsOpen ? " is-on" : ""}`}
          title="Filter by what you're trying to do in your scene"
          aria-expanded={solutionsOpen}
          onClick={toggleSolutions}
        >
          Solutions
        </button>
        {solutionsOpen ? (
          <div className="qm-drop-panel" role="group" aria-label="What are you trying to do in this scene?">
            <h4>What are you trying to do in this scene?</h4>
            <div className="qm-goal-pills">
              {stageGoals.map((g, i) => (
                <button
                  key={g.label}
                  type="button"
                  className={`qm-goal${goals.has(i) ? " is-on" : ""}`}
                  aria-pressed={goals.has(i)}
                  onClick={() => toggleGoal(i)}
                >
                  <span aria-hidden="true">{g.emoji}</span> {g.label}
                </button>
              ))}
            </div>
            {goals.size > 0 ? (
              <p className="qm-drop-note">Showing techniques relevant to: {[...goals].map((i) => stageGoals[i]?.label).join(", ")}</p>
            ) : null}
          </div>
        ) : null}
      </span>
      <SearchField value={text} onChange={setText} placeholder="Search techniques…" />
    </>
  );

  const other = shown.length === 0 && difficulty !== "All" && techniques.length > 0 ? otherDifficulty(techniques, stage, filters) : null;
  const base = `/quillmere/${slug}`;
  return (
    <div className="qm-lib-page qm-stage-page" data-stage={slug}>
      <DazedHeader title={stage} region="land" active={slug} tools={tools} />
      <main className="qm-lib-main">
        <h2 className="qm-stage-heading">{STAGE_DESCRIPTIONS[stage].toUpperCase()}</h2>
        <div className="qm-stage-families">
          {families.map((f) => (
            <div key={f.name} className="qm-stage-family">
              <span className="qm-stage-dot" style={{ background: f.color }} aria-hidden="true" />
              <span className="qm-stage-family-name">{stageFamilyLabel(f.name)}</span>
              {f.categories.map((c) => {
                const on = c === category;
                return (
                  <LibraryLink
                    key={c}
                    to={on ? base : `${base}?category=${encodeURIComponent(c)}`}
                    className={`qm-stage-chip${on ? " is-on" : ""}`}
                    aria-current={on ? "page" : undefined}
                    style={on ? { background: f.color, borderColor: f.color } : { borderColor: f.color }}
                  >
                    {c}
                  </LibraryLink>
                );
              })}
            </div>
          ))}
        </div>
        <div className="qm-stage-summary">
          <p className="qm-count-line">{stageSummary(shown.length, filters)}</p>
          <LibraryLink to="/clinic" className="qm-stage-clinic">
            Not sure what&apos;s wrong? Try The Clinic →
          </LibraryLink>
        </div>
        {shown.length === 0 ? (
          difficulty !== "All" && techniques.length > 0 ? (
            <div className="qm-empty-note">
              <p>
                No <strong>{difficulty}</strong> techniques in this category.
              </p>
              {other ? (
                <button type="button" className="qm-button" onClick={() => setDifficulty(other.tier)}>
                  Try {other.tier} ({other.count}) →
                </button>
              ) : null}
            </div>
          ) : (
            <p className="qm-empty-note">No techniques found for this filter.</p>
          )
        ) : (
          <TechniqueList techniques={shown} view={view} onOpen={walk.open} />
        )}
      </main>
      {walk.modal}
    </div>
  );
}
