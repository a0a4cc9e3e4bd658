// Small pieces every tab of Project Info draws: a section, a row with its
// hint, a field written back when it is left, and the line a row shows while
// the part it needs is not in this version.

import { useEffect, useState, type ReactNode } from "react";

/** A titled section of a tab. */
export function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="qm-info-section">
      <h3>{title}</h3>
      {children}
    </section>
  );
}

/** A labelled row with an optional hint under its label. */
export function Row({ label, hint, children }: { label: string; hint?: ReactNode; children?: ReactNode }) {
  return (
    <div className="qm-info-row">
      <div className="qm-info-row-label">
        <span>{label}</span>
        {hint ? <small>{hint}</small> : null}
      </div>
      <div className="qm-info-row-value">{children}</div>
    </div>
  );
}

/** What a row shows while its part is not built yet. */
export function NotYet({ what }: { what: string }) {
  return <p className="qm-info-notyet">{what} is not available in this version yet.</p>;
}

/** Sections whose parts are not built yet, each with its title and what it would offer. */
export function NotYetSections({ items }: { items: readonly (readonly [title: string, what: string])[] }) {
  return (
    <>
      {items.map(([title, what]) => (
        <Section key={title} title={title}>
          <NotYet what={what} />
        </Section>
      ))}
    </>
  );
}

/** A text field that hands its text over when it is left (or Enter is pressed), and follows outside changes. */
export function CommitField(props: {
  value: string;
  onCommit: (text: string) => void;
  placeholder?: string;
  disabled?: boolean;
  label: string;
  inputMode?: "numeric";
}) {
  const [text, setText] = useState(props.value);
  useEffect(() => setText(props.value), [props.value]);
  return (
    <input
      type="text"
      className="qm-info-field"
      aria-label={props.label}
      value={text}
      placeholder={props.placeholder}
      disabled={props.disabled}
      inputMode={props.inputMode}
      onChange={(e) => setText(e.target.value)}
      onBlur={() => {
        if (text !== props.value) props.onCommit(text);
      }}
      onKeyDown={(e) => {
        if (e.key === "Enter") e.currentTarget.blur();
      }}
    />
  );
}
