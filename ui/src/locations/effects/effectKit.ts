// What a feature adds to a journey, gathered rule by rule: kilometres, hours
// on the move, hours of waiting, the lines that explain them, and whether a
// figure is missing that the writer has not given.

import { decimal1, durationText, modeOf, wholeNumber, type FeatureEffect } from "../model";
import type { FeatureFacts } from "../pictures";

/** What the rules read of a feature on a route. */
export interface EffectFeature {
  look: { kind: string; choices: Readonly<Record<string, string | number>> };
  past: string | null;
  passM: number | null;
  heldHours: number | null;
}

/** The extra way round a feature of width w: half its circumference less the width crossed. */
export const AROUND_FACTOR = Math.PI / 2 - 1;

/** How far one can see from a height of h metres, in km. */
export const horizonKm = (heightM: number) => 3.57 * Math.sqrt(Math.max(0, heightM));

export type Bucket = "moving" | "wait";

export class EffectSheet {
  extraKm = 0;
  movingHours = 0;
  waitHours = 0;
  gap = false;
  readonly lines: string[] = [];
  /** The hours the writer gave, 0 when none. */
  readonly held: number;
  /** The width crossed: the feature's, but never more than the route. */
  readonly widthKm: number;
  /** The travel mode's id, or null when the route has none. */
  readonly mode: string | null;

  constructor(
    readonly feature: EffectFeature,
    readonly facts: FeatureFacts,
    mode: string | null,
    routeKm: number | null,
  ) {
    this.held = typeof feature.heldHours === "number" && feature.heldHours > 0 ? feature.heldHours : 0;
    this.widthKm = routeKm !== null && routeKm > 0 ? Math.min(facts.widthKm, routeKm) : facts.widthKm;
    this.mode = mode !== null && mode !== "" ? mode : null;
  }

  /** The travellers' speed in km/h, or null without a mode. */
  get kmh(): number | null {
    return this.mode === null ? null : modeOf(this.mode).kmh;
  }

  line(text: string): this {
    this.lines.push(text);
    return this;
  }

  add(bucket: Bucket, hours: number): this {
    if (bucket === "moving") this.movingHours += hours;
    else this.waitHours += hours;
    return this;
  }

  /** The writer's hours, with their note line. */
  note(bucket: Bucket): this {
    if (this.held <= 0) return this;
    return this.add(bucket, this.held).line(`Plus ${durationText(this.held)} held up (your note).`);
  }

  /** The writer's hours where given; else the question, and a gap unless `gap` is false. */
  ask(question: string, bucket: Bucket, gap = true): this {
    if (this.held > 0) return this.note(bucket);
    this.line(question);
    if (gap) this.gap = true;
    return this;
  }

  /** The question when the writer has given no hours (their hours are counted elsewhere). */
  askOnly(question: string, gap = true): this {
    if (this.held > 0) return this;
    this.line(question);
    if (gap) this.gap = true;
    return this;
  }

  /** A climb: on foot an hour for every 600 m; another mode asks; with no mode it is only named. */
  climb(metres: number, what: string): this {
    if (metres <= 0) return this;
    const text = `${what} climbs ${wholeNumber(metres)} m`;
    if (this.mode === "foot")
      return this.add("moving", metres / 600).line(`${text}: ${durationText(metres / 600)} more on foot (an hour for every 600 m).`);
    this.line(`${text}.`);
    return this.mode !== null ? this.askOnly("How long the climb takes this way has no published figure: give it below.") : this;
  }

  /** The way round: half the circumference less the width crossed. */
  around(): this {
    this.extraKm += AROUND_FACTOR * this.widthKm;
    return this.line(`Going around adds ${decimal1(AROUND_FACTOR * this.widthKm)} km.`);
  }

  /** The travellers against something moving at `kmh`. */
  compare(what: string, kmh: number): this {
    const own = this.kmh;
    if (own === null) return this.line(`${what} moves at about ${decimal1(kmh)} km/h.`);
    const verdict = kmh > own ? "faster than the travellers" : "the travellers can outpace it";
    return this.line(`${what} moves at about ${decimal1(kmh)} km/h: ${verdict}.`);
  }

  result(): FeatureEffect {
    return { extraKm: this.extraKm, movingHours: this.movingHours, waitHours: this.waitHours, lines: [...this.lines], gap: this.gap };
  }
}

/** The passage a feature takes: its own, else the first offered. */
export const passageOf = (feature: EffectFeature, offered: readonly { id: string }[]) => feature.past ?? offered[0]?.id ?? null;

export const choice = (feature: EffectFeature, key: string): string | number | undefined => feature.look.choices[key];
