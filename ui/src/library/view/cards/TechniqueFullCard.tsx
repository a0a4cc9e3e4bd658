// A technique in full: where it belongs, its name and hook, what it is, how
// it works, an example, when to use it and when it breaks, the antidote, its
// powers, sub-categories and related devices. Every text shows as text.

import type { CSSProperties, ReactNode } from "react";
import { cardLensColor, lineItems, type TechniqueRecord } from "../../model";
import { sdtStepsOf, tensionWord, SDT } from "../../sdt";
import { LibraryLogo } from "../chrome/LibraryLogo";
import { NOT_AVAILABLE_TITLE } from "../chrome/LibraryLink";
import { isLibraryPathBuilt } from "../chrome/libraryPaths";
import { PowerMeter } from "./PowerMeter";
import { FlowSteps, FullCardActions, FullCardLead } from "./CardParts";
import "./cards.css";

/** A previous or next step: a handler, or null for a dimmed stand-in. */
export type CardStep = (() => void) | null;

/** Props of `TechniqueFullCard`. */
export interface TechniqueFullCardProps {
  technique: TechniqueRecord;
  /** The dark look whatever the theme. */
  dark?: boolean;
  onClose?: () => void;
  /** With either given, round ‹ and › buttons stand at the card's edges. */
  onPrevious?: CardStep;
  onNext?: CardStep;
  /** Opens a related technique; without it the entries are plain text. */
  onOpenRelated?: (id: number) => void;
  /** Opens the Index search of a sub-category. */
  onSearchQuality?: (quality: string) => void;
}

/** A text as one paragraph, or as a bulleted list when it holds line breaks. */
function Paragraphs({ text }: { text: string }) {
  const items = lineItems(text);
  if (items === null) return <p>{text}</p>;
  return (
    <ul>
      {items.map((item, i) => (
        <li key={i}>{item}</li>
      ))}
    </ul>
  );
}

function Section({ title, mark, className, children }: { title: string; mark?: string; className?: string; children: ReactNode }) {
  return (
    <section className={`qm-full-section ${className ?? ""}`}>
      <h4>
        {mark ? <span aria-hidden="true">{mark} </span> : null}
        {title}
      </h4>
      {children}
    </section>
  );
}

/** The measures present, each as its name and word. */
function measureLine(t: TechniqueRecord): string[] {
  const parts: string[] = [];
  if (t.pacingDelta) parts.push(`${SDT.S.name}: ${t.pacingDelta}`);
  if (t.cognitiveLoad) parts.push(`${SDT.D.name}: ${t.cognitiveLoad}`);
  const tension = tensionWord(t.powerSuspense);
  if (tension) parts.push(`${SDT.T.name}: ${tension}`);
  return parts;
}

/** The full technique card. */
export function TechniqueFullCard({
  technique: t,
  dark,
  onClose,
  onPrevious,
  onNext,
  onOpenRelated,
  onSearchQuality,
}: TechniqueFullCardProps) {
  const lens = cardLensColor(t);
  const steps = t.mechFlow
    .split("|")
    .map((s) => s.trim())
    .filter((s) => s !== "");
  const powers = [
    ["Suspense", t.powerSuspense],
    ["Empathy", t.powerEmpathy],
    ["Logic", t.powerLogic],
  ].filter((p): p is [string, number] => p[1] !== null);
  const stepping = onPrevious !== undefined || onNext !== undefined;
  const where = [t.storyStage, t.craftLens].filter(Boolean).join(" › ");
  return (
    <article className={`qm-full${dark ? " qm-look-dark" : ""}`} style={{ "--lens": lens } as CSSProperties} aria-label={t.name}>
      <header className="qm-full-head">
        <div className="qm-full-heading">
          {where ? <div className="qm-full-where">{where}</div> : null}
          <div className="qm-full-tags">
            {t.categoryName ? <span className="qm-full-chip">{t.categoryName}</span> : null}
            {t.techniqueNumber ? <span className="qm-full-number">{t.techniqueNumber}</span> : null}
            {measureLine(t).map((m, i) => (
              <span key={m} className="qm-full-measure">
                {i > 0 ? <span aria-hidden="true">·</span> : null}
                {m}
              </span>
            ))}
          </div>
          <h2 className="qm-full-title">{t.name}</h2>
          {t.hookLine ? <p className="qm-full-hook">{t.hookLine}</p> : null}
        </div>
        <FullCardActions id={t.id} kind="technique" steps={sdtStepsOf(t)} onClose={onClose} />
      </header>
      <div className="qm-full-body">
        <FullCardLead definition={t.definition} aliases={t.aliases} />
        {steps.length > 0 ? (
          <Section title="How it works">
            <FlowSteps steps={steps} />
          </Section>
        ) : null}
        {t.examples ? (
          <Section title="Example" className="qm-full-example">
            <Paragraphs text={t.examples} />
          </Section>
        ) : null}
        {t.whenToUse || t.whenItBreaks ? (
          <div className="qm-full-pair">
            {t.whenToUse ? (
              <Section title="When to Use" mark="✓" className="is-use">
                <Paragraphs text={t.whenToUse} />
              </Section>
            ) : null}
            {t.whenItBreaks ? (
              <Section title="When It Breaks" mark="✕" className="is-breaks">
                <Paragraphs text={t.whenItBreaks} />
              </Section>
            ) : null}
          </div>
        ) : null}
        {t.antidote ? (
          <Section title="The Antidote" mark="⚕" className="qm-full-antidote">
            <Paragraphs text={t.antidote} />
          </Section>
        ) : null}
      </div>
      <footer className="qm-full-foot">
        {powers.length > 0 ? (
          <div className="qm-full-powers">
            {powers.map(([label, value]) => (
              <PowerMeter key={label} label={label} value={value} />
            ))}
          </div>
        ) : null}
        {t.functionalQualities.length > 0 ? (
          <div className="qm-full-links">
            <h5>Sub Categories</h5>
            {t.functionalQualities.map((q) =>
              onSearchQuality && isLibraryPathBuilt("/archive") ? (
                <a
                  key={q}
                  href={`/archive?q=${encodeURIComponent(q)}`}
                  onClick={(e) => {
                    e.preventDefault();
                    onSearchQuality(q);
                  }}
                >
                  {q}
                </a>
              ) : (
                <span key={q} title={NOT_AVAILABLE_TITLE}>
                  {q}
                </span>
              ),
            )}
          </div>
        ) : null}
        {t.relatedTechniques.length > 0 ? (
          <div className="qm-full-links">
            <h5>Related Devices</h5>
            {t.relatedTechniques.map((r) =>
              onOpenRelated ? (
                <button key={r.id} type="button" onClick={() => onOpenRelated(r.id)}>
                  {r.name}
                </button>
              ) : (
                <span key={r.id}>{r.name}</span>
              ),
            )}
          </div>
        ) : null}
        <LibraryLogo className="qm-full-logo" />
      </footer>
      {stepping ? (
        <>
          <StepButton side="previous" step={onPrevious ?? null} />
          <StepButton side="next" step={onNext ?? null} />
        </>
      ) : null}
    </article>
  );
}

/** A round ‹ or › at the card's edge; dimmed and inactive where there is no step. */
export function StepButton({ side, step, what = "technique" }: { side: "previous" | "next"; step: CardStep; what?: string }) {
  return (
    <button
      type="button"
      className={`qm-step qm-step-${side}`}
      aria-label={side === "previous" ? `Previous ${what}` : `Next ${what}`}
      disabled={step === null}
      onClick={(e) => {
        e.stopPropagation();
        step?.();
      }}
    >
      {side === "previous" ? "‹" : "›"}
    </button>
  );
}
