"""A run's table as the program's model gives it, worked out here apart from the program, to
hold what a real client reads of the program (a clipboard, a spreadsheet, a screen reader) to:
the time accumulated by adding 0.1 at each tick, each body's angle and angular velocity at that
time, a row at every tenth tick and one at the last, the numbers with the decimals the table
shows."""

from decimal import ROUND_HALF_UP, Decimal

TIME_STEP = 0.1
TICKS_PER_ROW = 10
HEADERS = ["Tiempo", "Ángulo 1 (°)", "Velocidad angular 1 (°/u.t.)", "Ángulo 2 (°)",
           "Velocidad angular 2 (°/u.t.)"]
# The decimals of each column: the time with one, the angles and velocities with two.
DECIMALS = [1, 2, 2, 2, 2]


class Settings:
    """The sliders' positions: each body's angle (degrees), velocity (tenths) and acceleration
    (hundredths), and the final time."""

    def __init__(self, angle1=0, velocity1=0, acceleration1=0, angle2=0, velocity2=0,
                 acceleration2=0, final_time=0):
        self.bodies = [(angle1, velocity1, acceleration1), (angle2, velocity2, acceleration2)]
        self.final_time = final_time

    def args(self):
        """The settings as the helper programs take them on their command line."""
        return [str(n) for body in self.bodies for n in body] + [str(self.final_time)]


def angle(body, t):
    A, B, C = body
    return (A / 1 + t * (B / 10)) + (t * t) * (C / 200)


def velocity(body, t):
    _, B, C = body
    return B / 10 + t * (C / 100)


def rows(settings):
    """The table's rows, each [time, angle 1, velocity 1, angle 2, velocity 2] as doubles."""
    ticks = []
    t = 0.0
    while t <= settings.final_time:
        one, two = settings.bodies
        ticks.append([t, angle(one, t), velocity(one, t), angle(two, t), velocity(two, t)])
        t += TIME_STEP
    chosen = [tick for step, tick in enumerate(ticks) if step % TICKS_PER_ROW == 0]
    if (len(ticks) - 1) % TICKS_PER_ROW != 0:
        chosen.append(ticks[-1])
    return chosen


def rounded(value, decimals):
    """The value as the table rounds it: the double's exact value, halves away from zero."""
    return Decimal(value).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)


def shown_row(row, decimal=","):
    """The row's cells as the table shows them, with the decimal sign given."""
    return [str(rounded(value, places)).replace(".", decimal)
            for value, places in zip(row, DECIMALS)]


def rounded_row(row):
    """The row's numbers as the table rounds them, as doubles."""
    return [float(rounded(value, places)) for value, places in zip(row, DECIMALS)]
