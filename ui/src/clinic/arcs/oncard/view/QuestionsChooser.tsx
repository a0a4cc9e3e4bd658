// The card's Questions chooser: a Questions tab (raise a new question here,
// the linked ones, suggestions for this scene, the other open questions by
// type, each group folding) and a Knowledge tab (new knowledge made here,
// the linked and the open items), each row with its three toggles.

import { useMemo, useState } from "react";
import { ARC_KIND_META, type ArcKind } from "../../model";
import { FILTER_FROM, cardArcCounts, linkedAndOther, questionSections, type ChooserRow } from "../model";
import { useArcRecords } from "./useArcRecords";
import { createOnCard, toggleOnCard } from "./cardArcEdits";
import { ChooserPanel, ChooserSection, FilterField, NewArcField, ToggleRow, type ToggleWords } from "./ChooserParts";
import { QUESTIONS_FIT } from "./chooserPlace";
import { guarded, type CardChooserProps } from "./PlantsChooser";

const QUESTION_WORDS: ToggleWords = ["raised", "stage", "answered"];
const KNOWLEDGE_WORDS: ToggleWords = ["introduced", "active", "resolved"];

export function QuestionsChooser({ service, card, anchor, onClose, live, tab: initial = "sq" }: CardChooserProps & { tab?: "sq" | "kn" }) {
  const records = useArcRecords(service);
  const run = guarded(live, onClose);
  const [tab, setTab] = useState<"sq" | "kn">(initial);
  const [filter, setFilter] = useState("");
  const [folded, setFolded] = useState<ReadonlySet<string>>(new Set());
  const counts = useMemo(() => cardArcCounts(records, card), [records, card]);
  const questions = useMemo(() => questionSections(records.storyQuestions, card, filter), [records.storyQuestions, card, filter]);
  const knowledge = useMemo(() => linkedAndOther("kn", records.knowledgeItems, card, filter), [records.knowledgeItems, card, filter]);
  const rows = (kind: ArcKind, list: readonly ChooserRow[]) =>
    list.map((r) => (
      <ToggleRow
        key={r.id}
        row={r}
        words={kind === "sq" ? QUESTION_WORDS : KNOWLEDGE_WORDS}
        onToggle={(role) => run(() => toggleOnCard(service, kind, r.id, card, role))}
      />
    ));
  const switchTab = (to: "sq" | "kn") => {
    setTab(to);
    setFilter("");
  };
  const typed = filter.trim() !== "";
  const noQuestions = questions.linked.length === 0 && questions.suggested.length === 0 && questions.groups.length === 0;
  const noKnowledge = knowledge.linked.length === 0 && knowledge.other.length === 0;
  return (
    <ChooserPanel anchor={anchor} fit={QUESTIONS_FIT} label="Story questions and knowledge" follow={records} onClose={onClose}>
      <div className="qm-arcchooser-tabs" role="tablist">
        <button
          type="button"
          role="tab"
          aria-selected={tab === "sq"}
          className={tab === "sq" ? "is-on" : ""}
          onClick={() => switchTab("sq")}
        >
          Questions <span className="qm-arcchooser-count">{counts.questions}</span>
        </button>
        <button
          type="button"
          role="tab"
          aria-selected={tab === "kn"}
          className={tab === "kn" ? "is-on" : ""}
          onClick={() => switchTab("kn")}
        >
          Knowledge <span className="qm-arcchooser-count">{counts.knowledge}</span>
        </button>
      </div>
      {tab === "sq" ? (
        <>
          <NewArcField
            key="sq"
            placeholder="Raise a new question…"
            types={ARC_KIND_META.sq.types}
            defaultType="central"
            autoFocus
            onAdd={(text, type) => run(() => createOnCard(service, "sq", card, text, type))}
          />
          {questions.open > FILTER_FROM ? <FilterField value={filter} placeholder="Filter questions…" onChange={setFilter} /> : null}
          <div className="qm-arcchooser-body">
            <ChooserSection title="Linked to this scene" count={questions.linked.length}>
              {rows("sq", questions.linked)}
            </ChooserSection>
            {!typed ? (
              <ChooserSection title="Suggested" count={questions.suggested.length} note="based on characters & location">
                {rows("sq", questions.suggested)}
              </ChooserSection>
            ) : null}
            {questions.groups.map((g) => {
              const shut = folded.has(g.type);
              return (
                <section key={g.type} className="qm-arcchooser-section">
                  <button
                    type="button"
                    className="qm-arcchooser-head qm-arcchooser-fold"
                    aria-expanded={!shut}
                    onClick={() =>
                      setFolded((f) => {
                        const next = new Set(f);
                        if (shut) next.delete(g.type);
                        else next.add(g.type);
                        return next;
                      })
                    }
                  >
                    {shut ? "▸" : "▾"} {g.label} <span className="qm-arcchooser-count">{g.rows.length}</span>
                  </button>
                  {shut ? null : rows("sq", g.rows)}
                </section>
              );
            })}
            {noQuestions ? (
              <p className="qm-arcchooser-empty">
                {typed ? `No questions match "${filter}"` : "No open questions yet.\nType one above to get started."}
              </p>
            ) : null}
          </div>
        </>
      ) : (
        <>
          <NewArcField
            key="kn"
            placeholder="Name new story knowledge…"
            types={ARC_KIND_META.kn.types}
            defaultType="reveal"
            autoFocus
            onAdd={(name, type) => run(() => createOnCard(service, "kn", card, name, type))}
          />
          <div className="qm-arcchooser-body">
            <ChooserSection title="Linked to this scene" count={knowledge.linked.length}>
              {rows("kn", knowledge.linked)}
            </ChooserSection>
            <ChooserSection title="Open" count={knowledge.other.length}>
              {rows("kn", knowledge.other)}
            </ChooserSection>
            {noKnowledge ? <p className="qm-arcchooser-empty">No story knowledge yet.{"\n"}Name some above to get started.</p> : null}
          </div>
        </>
      )}
    </ChooserPanel>
  );
}
