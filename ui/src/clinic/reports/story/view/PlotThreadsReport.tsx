// Plot Threads: the open loops, then every thread's line from set-up to
// pay-off across the book.

import { useMemo } from "react";
import { EmptyState, SceneAxis, SceneButton, Section } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { loopWaiting, openLoops, storyThreads } from "../model";

const CHIP: Readonly<Record<string, string>> = { paid: "Resolved", dropped: "Dropped", open: "Open" };

/** The Plot Threads report. */
export function PlotThreadsReport({ data, onScene }: ReportProps) {
  const threads = useMemo(() => storyThreads(data.rows, data.arcs), [data]);
  const loops = openLoops(threads);
  const { rows, acts } = data;
  if (threads.length === 0) {
    return (
      <EmptyState>
        No plants, pay-offs, story questions or story knowledge tracked yet. Add them from the board to see thread coverage here.
      </EmptyState>
    );
  }
  const last = rows.length - 1;
  return (
    <div className="qm-rp-report">
      <Section title="Open loops" note="unresolved at the final scene">
        {loops.length === 0 ? (
          <EmptyState>No dangling threads. Every plant, question and piece of knowledge resolves.</EmptyState>
        ) : (
          <ul className="qm-rp-list">
            {loops.map((t) => (
              <li key={t.id}>
                <span className="qm-rp-chip is-warning">Dangling</span>
                <b>{t.name}</b>{" "}
                <SceneButton slot={rows[t.plant].i} onScene={onScene}>
                  {rows[t.plant].label}
                </SceneButton>{" "}
                <span className="qm-rp-muted">{loopWaiting(t.kind)}</span>
              </li>
            ))}
          </ul>
        )}
      </Section>
      <Section title="Setup → pay-off distance">
        <ul className="qm-rp-threads">
          {threads.map((t, row) => {
            const end = t.pay ?? last;
            return (
              <li key={t.id}>
                <div className="qm-rp-thread-head">
                  <span className={`qm-rp-chip is-${t.status}`}>{CHIP[t.status]}</span>
                  <b>{t.name}</b>
                  <span className="qm-rp-muted">{t.type}</span>
                  <span className="qm-rp-thread-distance">{t.pay === null ? "–" : `${t.pay - t.plant} sc`}</span>
                </div>
                <SceneAxis rows={rows} acts={acts} height={14} label={`${t.name} across the book`} actLabels={row === threads.length - 1}>
                  {(x) => (
                    <>
                      <line x1={x(t.plant)} x2={x(end)} y1={7} y2={7} className={`qm-rp-thread-line is-${t.status}`} />
                      <circle cx={x(t.plant)} cy={7} r={4.5} className="qm-rp-mark is-plant" onClick={() => onScene(rows[t.plant].i)} />
                      {t.apps.map((a, k) => (
                        <circle key={k} cx={x(a)} cy={7} r={3} className="qm-rp-mark is-app" onClick={() => onScene(rows[a].i)} />
                      ))}
                      {t.pay !== null ? (
                        <circle
                          cx={x(t.pay)}
                          cy={7}
                          r={4.5}
                          className="qm-rp-mark is-pay"
                          onClick={() => onScene(rows[t.pay as number].i)}
                        />
                      ) : null}
                    </>
                  )}
                </SceneAxis>
              </li>
            );
          })}
        </ul>
      </Section>
    </div>
  );
}
