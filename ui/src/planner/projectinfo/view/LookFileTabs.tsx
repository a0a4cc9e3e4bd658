// "Look" (the project's writing font and its sample) and "File" (where the
// project is kept, its last save, autosave and sharing).

import type { ReactNode } from "react";
import { NotYet, Row, Section } from "./infoParts";

/** The fourth tab; `fonts` is the project's font choice with its sample, drawn by the editors' owner. */
export function LookTab({ fonts }: { fonts?: ReactNode }) {
  return (
    <div className="qm-info-tab">
      <Section title="Writing font">
        <p className="qm-info-muted">The text you write in, in the Beat Writer and the Manuscript, for this project only.</p>
        {fonts ?? (
          <>
            <NotYet what="A writing font of the project's own" />
            <div className="qm-info-sample">
              <h4>Chapter One</h4>
              <p>The quick brown fox jumps over the lazy dog, and the words you write look like this.</p>
            </div>
          </>
        )}
        <p className="qm-info-muted">The compiled book’s font, trim and paper are set in the Layout panel.</p>
      </Section>
    </div>
  );
}

/** Props of `FileTab`. */
export interface FileTabProps {
  path: string | null;
  folder: string;
  lastSaved: number | null;
  autosaveOn: boolean;
  onReveal(): void;
  onSaveAs(): void;
}

/** A save time as "Sun 27 Dec, 09:12". */
export function savedText(ms: number): string {
  const d = new Date(ms);
  return `${d.toLocaleDateString("en-GB", { weekday: "short", day: "numeric", month: "short" })}, ${d.toLocaleTimeString("en-GB", { hour: "2-digit", minute: "2-digit" })}`;
}

/** The fifth tab. */
export function FileTab(props: FileTabProps) {
  const name = props.path?.split("/").pop() ?? null;
  return (
    <div className="qm-info-tab">
      <Row label="This file">
        {name ? (
          <span className="qm-info-file">
            <strong>{name}</strong>
            <span className="qm-info-muted">{props.folder}</span>
            <button type="button" className="qm-button" onClick={props.onReveal}>
              Show in Finder
            </button>
          </span>
        ) : (
          <span className="qm-info-file">
            <span>Not saved to a file yet</span>
            <button type="button" className="qm-button qm-button-primary" onClick={props.onSaveAs}>
              Save As…
            </button>
          </span>
        )}
      </Row>
      <Row label="Last saved">
        <span>{props.lastSaved !== null ? savedText(props.lastSaved) : "—"}</span>
      </Row>
      <Row label="Autosave and Auto Backup">
        <span>{props.autosaveOn ? "On for all projects." : "Off for all projects."}</span>
      </Row>
      <Section title="Sharing">
        <Row label="Collaboration" hint="Send a copy a co-writer can work on and merge back.">
          <NotYet what="Saving for Collaboration" />
        </Row>
      </Section>
    </div>
  );
}
