// The beat labels of the structure sheets the starters name. They are the
// slot titles of the starters that have them, and the stages of the arc band
// when no fuller catalogue of sheets is provided.

/** A structure sheet as the starters use it: its name, beats and, when known, their descriptions. */
export interface StructureSheetRef {
  name: string;
  beats: readonly string[];
  beatDescriptions?: readonly string[];
}

/** Finds a structure sheet by name (an alias accepted), or undefined. */
export type StructureSheetLookup = (name: string) => StructureSheetRef | undefined;

const STAGES: Readonly<Record<string, string>> = {
  "Three-Act Structure":
    "Opening Image · Inciting Incident · Rising Action · Plot Point I · Complication · Midpoint · Raising Stakes · Plot Point II · Crisis · Climax · Falling Action · Resolution",
  "Four-Act Structure":
    "Setup · Complication · Rising Action · First Culmination · Complications & Development · Midpoint Shift · Intensification · Second Culmination · Crisis · Climax · Consequences · Resolution",
  "Fifteen-Beat Structure":
    "Opening Image · Theme Stated · Set-Up · Catalyst · Debate · Break into Two · B Story · Fun and Games · Midpoint · Bad Guys Close In · All Is Lost · Dark Night of the Soul · Break into Three · Finale · Final Image",
  "Hero's Journey (12 Stages)":
    "Ordinary World · Call to Adventure · Refusal of the Call · Meeting the Mentor · Crossing the Threshold · Tests, Allies & Enemies · Approach to the Inmost Cave · The Ordeal · Reward (Seizing the Sword) · The Road Back · Resurrection · Return with the Elixir",
  "Story Circle": "You · Need · Go · Search · Find · Take · Return · Change",
  "Tragedy Arc":
    "Protagonist established · Ascent · Warning · Hubris · First consequence · Point of no return · Cascade · Catastrophe · Anagnorisis · Downfall",
  "Comedy Arc":
    "Stable world established · Disruption · Fish out of water · Attempt to fix · Escalating misunderstanding · Farcical peak · Realisation · First steps right · Reconciliation · New normal",
  "Mystery Structure":
    "Crime or mystery established · Investigator introduced · Scene of crime · Red herring I · Suspect pool · Red herring II · Key revelation · Suspect confronted · True perpetrator revealed · Denouement",
  "Romance Arc":
    "Protagonist established · Meet · Attraction · Obstacle I · Closeness · Complication · Separation · Dark moment · Grand gesture or realisation · Reunion",
  "Thriller Escalation Arc":
    "Protagonist in ordinary danger · Inciting threat · Investigation or flight · Betrayal · Pursuit · False sanctuary · All is lost · Gambit · Climax · Escape or resolution",
  "Horror Descent Structure":
    "Ordinary world · First wrongness · Denial · Confirmation · Isolation · Rules of the horror established · Escalation · Confrontation · Sacrifice or survival · Aftermath",
  "Eight-Sequence Structure":
    "Status Quo and Inciting Incident · Predicament and Lock In · First Obstacle and Raising Stakes · First Culmination and Midpoint · Subplot and Rising Action · Main Culmination and Point of No Return · New Tension and Twist · Resolution",
  "Short Film Structure": "Hook · Want · Obstacle · Turn · Choice · Last Image",
  "Action and Adventure Structure":
    "In their element · The mission · Setting out · First set piece · Higher stakes · Midpoint reversal · Falling apart · All is lost · Final assault · New normal",
  "Heist Structure":
    "The target · The reason · Assembling the crew · The plan · Doubts · The job begins · It goes wrong · Betrayal · The real plan · The getaway",
  "Coming of Age Structure":
    "The young world · A crack · First taste · Testing the rules · First love or loyalty · The cost · Loss of innocence · Retreat · A grown-up choice · Looking back",
  "Biopic Structure":
    "The defining moment · Origins · The calling · First rise · Sacrifice · The peak · The fall · Reckoning · The legacy moment · Afterwards",
  "Sports Underdog Structure":
    "The underdog · The challenge · The coach · Training · First wins · Overconfidence · The defeat · Recommitment · The big game · Win or worthy loss",
  "Survival and Disaster Structure":
    "Before · Warnings ignored · The disaster · Scramble · The group forms · Resources run out · Sacrifice · The last push · Rescue or escape · Aftermath",
  "Drama Pilot Structure":
    "The Hook · The World · Inciting Incident · The Attempt · Complication · The Crisis · Resolution · The Series Question",
  "One-Hour Drama Structure": "The Hook · The Problem · First Moves · Midpoint Turn · Worst Point · Resolution · The Pull",
  "Half-Hour Comedy Structure": "The Hook · The Scheme · The Fallout · The Button",
  "Documentary Structure": "The Question · Why It Matters · The Turn · What We Find · What It Means",
};

/** The beat labels of a structure sheet the starters name; throws for any other name, so a typo in the table fails at once. */
export function stagesOf(name: string): readonly string[] {
  const text = STAGES[name];
  if (text === undefined) throw new Error(`no stages for ${name}`);
  return text.split(" · ");
}

/** The stages above as sheets without descriptions: the lookup used until a fuller catalogue is provided. */
export const stageSheetLookup: StructureSheetLookup = (name) => (name in STAGES ? { name, beats: stagesOf(name) } : undefined);
