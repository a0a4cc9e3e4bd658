// Story Health: the gauge, the four factors, the tiles, the pacing
// fingerprint, the open loops, the act balance and "What to look at".

import { useMemo } from "react";
import { isDrafted } from "../../window/model";
import { BarRow, EmptyState, InsightList, SceneAxis, SceneButton, Section, Tile, Tiles, percent } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { storyHealth } from "../model";

const GAUGE_R = 52;

function Gauge({ score, label }: { score: number; label: string }) {
  const length = Math.PI * GAUGE_R;
  return (
    <svg className="qm-rp-gauge" viewBox="0 0 130 78" role="img" aria-label={`Readiness ${score} of 100: ${label}`}>
      <path d={`M 13 68 A ${GAUGE_R} ${GAUGE_R} 0 0 1 117 68`} className="qm-rp-gauge-track" />
      <path
        d={`M 13 68 A ${GAUGE_R} ${GAUGE_R} 0 0 1 117 68`}
        className="qm-rp-gauge-fill"
        strokeDasharray={`${(length * score) / 100} ${length}`}
      />
      <text x="65" y="60" textAnchor="middle" className="qm-rp-gauge-score">
        {score}
      </text>
    </svg>
  );
}

/** The Story Health report. */
export function StoryHealthReport({ data, onScene, onOpenReport }: ReportProps) {
  const h = useMemo(() => storyHealth(data), [data]);
  const { rows, acts } = data;
  return (
    <div className="qm-rp-report">
      <div className="qm-rp-health-top">
        <div className="qm-rp-health-gauge">
          <Gauge score={h.score} label={h.label} />
          <div className="qm-rp-health-label">{h.label}</div>
        </div>
        <ul className="qm-rp-factors">
          {h.factors.map((f) => (
            <li key={f.label} className={f.on ? "" : "is-off"}>
              <span className="qm-rp-factor-label">{f.label}</span>
              <span className="qm-rp-bar">
                <span style={{ width: `${f.on ? f.value : 0}%` }} />
              </span>
              <span className="qm-rp-factor-value">{f.on ? f.value : "–"}</span>
              <span className="qm-rp-factor-note">{f.note}</span>
            </li>
          ))}
        </ul>
      </div>
      <Tiles>
        <Tile label="Manuscript readiness" value={`${h.score}/100`} note={h.label} />
        <Tile label="Drafted" value={`${h.drafted}/${h.scenes}`} note={`${h.scenes - h.drafted} scenes to write`} />
        <Tile
          label="Open loops"
          value={h.loops.length}
          note={`${h.threads.length} threads tracked`}
          tone={h.loops.length > 0 ? "warning" : undefined}
        />
        <Tile label="Characters" value={data.characters.length} note={`${h.onPage} appear on the page`} />
      </Tiles>
      <div className="qm-rp-columns">
        <Section title="Pacing fingerprint" action={<OpenReport id="experience" onOpenReport={onOpenReport} />}>
          {data.hasCurve ? (
            <SceneAxis rows={rows} acts={acts} height={110} label="Dramatic intensity by scene">
              {(x) => (
                <>
                  <polyline
                    className="qm-rp-line"
                    points={rows
                      .map((r, k) => (r.intensity === null ? null : `${x(k)},${110 - r.intensity * 1.0}`))
                      .filter(Boolean)
                      .join(" ")}
                  />
                  {h.peak ? (
                    <circle
                      className="qm-rp-peak"
                      cx={x(rows.indexOf(h.peak))}
                      cy={110 - (h.peak.intensity ?? 0)}
                      r={5}
                      onClick={() => onScene(h.peak!.i)}
                    >
                      <title>{h.peak.title}</title>
                    </circle>
                  ) : null}
                </>
              )}
            </SceneAxis>
          ) : (
            <EmptyState>No guide curve set yet.</EmptyState>
          )}
        </Section>
        <Section title="Open loops" action={<OpenReport id="threads" onOpenReport={onOpenReport} />}>
          {h.loops.length === 0 ? (
            <EmptyState>No dangling threads.</EmptyState>
          ) : (
            <ul className="qm-rp-list">
              {h.loops.slice(0, 8).map((t) => (
                <li key={t.id}>
                  <SceneButton slot={rows[t.plant].i} onScene={onScene}>
                    {t.name}
                  </SceneButton>
                  <span className="qm-rp-muted">{t.type}</span>
                </li>
              ))}
            </ul>
          )}
        </Section>
      </div>
      <div className="qm-rp-columns">
        <Section title="Act balance">
          {acts.length === 0 ? (
            <EmptyState>No scenes on the board yet.</EmptyState>
          ) : (
            <ul className="qm-rp-acts">
              {acts.map((a) => {
                const drafted = rows.filter((r) => r.act === a.a && isDrafted(r)).length;
                return (
                  <BarRow
                    key={a.a}
                    label={a.label}
                    value={percent(drafted, a.scenes)}
                    title={`${drafted} of ${a.scenes} drafted`}
                    note={`${a.scenes} scene${a.scenes === 1 ? "" : "s"} · ${percent(drafted, a.scenes)}% drafted`}
                  />
                );
              })}
            </ul>
          )}
        </Section>
        <Section title="What to look at">
          <InsightList insights={h.insights} onScene={onScene} />
        </Section>
      </div>
    </div>
  );
}

function OpenReport({ id, onOpenReport }: { id: Parameters<ReportProps["onOpenReport"]>[0]; onOpenReport: ReportProps["onOpenReport"] }) {
  return (
    <button type="button" className="qm-rp-link" onClick={() => onOpenReport(id)}>
      Open report →
    </button>
  );
}
