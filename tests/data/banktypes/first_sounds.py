#!/usr/bin/env python3
"""Reads the first sound of each instrument's real dump and prints its parameters as the
instrument shows them: one line "bank type|parameter|value" each.

Written from the instruments' public MIDI documentation alone (the DX7 owner's manual's MIDI data
format, the D-50 owner's manual's MIDI implementation, the Prophet '08 operation manual's program
data, the DW-8000 and JX-8P owners' manuals' MIDI implementations), never from the program's bank
types or layouts, so that the shipped layouts can be checked against it.

Usage: first_sounds.py FIXTURE_FOLDER
"""
import os
import sys


def messages(data):
    """The SysEx messages of a file, F0 to F7, skipping whatever lies between them."""
    found, start = [], data.find(0xF0)
    while start != -1:
        end = data.index(0xF7, start)
        found.append(data[start:end + 1])
        start = data.find(0xF0, end)
    return found


def unpack_sevens(packed):
    """Bytes sent seven at a time after a byte holding their top bits, lowest bit first."""
    data = []
    for g in range(0, len(packed), 8):
        tops = packed[g]
        data += [b | ((tops >> k) & 1) << 7 for k, b in enumerate(packed[g + 1:g + 8])]
    return data


def out(bank_type, name, value):
    print(f"{bank_type}|{name}|{value}")


def dx7(folder):
    """Voice 1 of the 32-voice dump: F0 43 0n 09 20 00, 32 packed voices of 128 bytes."""
    dump = messages(open(os.path.join(folder, "yamaha-dx7-rom2b.syx"), "rb").read())[0]
    packed = dump[6:6 + 128]
    voice = []  # the 155 bytes of the single-voice format
    for op in range(6):  # operator 6 first
        p = packed[op * 17:(op + 1) * 17]
        voice += list(p[0:11])                                     # rates, levels, BP, depths
        voice += [p[11] & 3, p[11] >> 2]                           # left, right curve
        voice += [p[12] & 7, p[13] & 3, p[13] >> 2, p[14]]         # rate scaling, AMS, KVS, level
        voice += [p[15] & 1, p[15] >> 1, p[16], p[12] >> 3]        # mode, coarse, fine, detune
    voice += list(packed[102:110])                                 # pitch envelope
    voice += [packed[110] & 31, packed[111] & 7, packed[111] >> 3 & 1]
    voice += list(packed[112:116])                                 # LFO speed, delay, PMD, AMD
    voice += [packed[116] & 1, packed[116] >> 1 & 7, packed[116] >> 4, packed[117]]
    voice += list(packed[118:128])                                 # name
    assert len(voice) == 155
    for bank_type in ("Yamaha DX7 32 voices", "Yamaha DX7 single voice"):
        if bank_type.endswith("single voice"):
            out(bank_type, "VoiceData", bytes(voice).hex())
        out(bank_type, "Name", bytes(voice[145:155]).decode("ascii"))
        out(bank_type, "Algorithm", voice[134] + 1)
        out(bank_type, "Feedback", voice[135])
        out(bank_type, "OscKeySync", voice[136])
        out(bank_type, "LFOSpeed", voice[137])
        out(bank_type, "LFODelay", voice[138])
        out(bank_type, "LFOPitchModDepth", voice[139])
        out(bank_type, "LFOAmpModDepth", voice[140])
        out(bank_type, "LFOSync", voice[141])
        out(bank_type, "LFOWave", voice[142])
        out(bank_type, "PitchModSens", voice[143])
        out(bank_type, "Transpose", voice[144] - 24)
        for op in range(1, 7):
            base = (6 - op) * 21
            out(bank_type, f"OP{op}.OutputLevel", voice[base + 16])
        # operator 6, the first the operator window shows
        out(bank_type, "OP6.BreakPoint", voice[8])
        out(bank_type, "OP6.LeftDepth", voice[9])
        out(bank_type, "OP6.RightDepth", voice[10])
        out(bank_type, "OP6.LeftCurve", voice[11])
        out(bank_type, "OP6.RightCurve", voice[12])
        out(bank_type, "OP6.RateScaling", voice[13])
        out(bank_type, "OP6.AmpModSens", voice[14])
        out(bank_type, "OP6.KeyVelocity", voice[15])
        out(bank_type, "OP6.OutputLevel", voice[16])
        out(bank_type, "OP6.FixedMode", voice[17])
        out(bank_type, "OP6.Coarse", voice[18])
        out(bank_type, "OP6.Fine", voice[19])
        out(bank_type, "OP6.Detune", voice[20] - 7)


D50_CODES = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890-"


def d50(folder):
    """Patch 1: the data of the DT1 messages (F0 41 0n 14 12 address3 data sum F7) up to 448 bytes."""
    data = b"".join(m[8:-2] for m in messages(open(os.path.join(folder, "roland-d50-testbank.syx"), "rb").read()))
    patch = data[:448]
    t = "Roland D-50 patches"
    block = patch[384:]
    out(t, "PatchName", "".join(D50_CODES[c] for c in block[0:18]))
    names = ["KeyMode", "SplitPoint", "PortamentoMode", "HoldMode", "UpperKeyShift", "LowerKeyShift",
             "UpperFineTune", "LowerFineTune", "BenderRange", "AftertouchBendRange", "PortamentoTime",
             "OutputMode", "ReverbType", "ReverbBalance", "TotalVolume", "ToneBalance", "ChaseMode",
             "ChaseLevel", "ChaseTime"]
    for k, name in enumerate(names):
        out(t, name, block[18 + k])
    # the partials: upper 1 and 2, then (after the upper common block) lower 1 and 2
    for partial_name, start in [("UpperPartial1", 0), ("UpperPartial2", 64), ("LowerPartial1", 192),
                                ("LowerPartial2", 256)]:
        partial = patch[start:start + 64]
        for name, k in [("WGPitchCoarse", 0), ("WGPitchFine", 1), ("WGWaveform", 6), ("TVFCutoff", 13),
                        ("TVFResonance", 14), ("TVFEnvDepth", 18), ("TVALevel", 35)]:
            out(t, f"{partial_name}.{name}", partial[k])


def prophet08(folder):
    """Program 1: F0 01 23 02 bank program, 384 bytes packed as 7 after a byte of their top bits."""
    packed = messages(open(os.path.join(folder, "dsi-prophet08-programs.syx"), "rb").read())[0][6:-1]
    program = unpack_sevens(packed)
    t = "DSI Prophet '08 programs"
    out(t, "Name", bytes(program[184:200]).decode("ascii"))
    for name, k in [("Osc1Frequency", 0), ("Osc1Fine", 1), ("Osc1Shape", 2), ("Osc2Frequency", 5),
                    ("Osc2Fine", 6), ("Osc2Shape", 7), ("OscMix", 13), ("NoiseLevel", 14),
                    ("FilterFrequency", 15), ("Resonance", 16), ("FourPole", 19), ("FilterEnvAmount", 20),
                    ("VoiceVolume", 36)]:
        out(t, name, program[k])


def m1(folder):
    """Program 1 of the all-program dump: F0 42 3n 19 4C 00, 100 programs of 143 bytes packed as 7
    after a byte of their top bits; the name is the first 10 bytes."""
    dump = [m for m in messages(open(os.path.join(folder, "korg-m1-programs.syx"), "rb").read())
            if m[1] == 0x42 and m[3] == 0x19 and m[4] == 0x4C][0]
    data = unpack_sevens(dump[6:-1])
    out("Korg M1 programs", "Name", bytes(data[0:10]).decode("ascii"))


def jx8p(folder):
    """Tone 1: the first all-parameters message F0 41 35 0n 21 20 01, 59 bytes, F7."""
    tone = [m for m in messages(open(os.path.join(folder, "roland-jx8p-bank.syx"), "rb").read())
            if m[1] == 0x41 and m[2] == 0x35][0][7:-1]
    t = "Roland JX-8P tones"
    out(t, "Name", bytes(tone[0:10]).decode("ascii"))
    for name, k in [("DCO1Tune", 13), ("DCO2Tune", 19), ("DCO2FineTune", 20), ("MixDCO1", 28),
                    ("MixDCO2", 29), ("HPFCutoff", 33), ("VCFCutoff", 34), ("VCFResonance", 35),
                    ("VCFEnvDepth", 37), ("VCALevel", 41), ("Chorus", 43), ("LFODelay", 45),
                    ("LFORate", 46)]:
        out(t, name, tone[k])


def dw8000(folder):
    """Program 11: the first data dump F0 42 3n 03 40, 51 bytes, F7."""
    program = [m for m in messages(open(os.path.join(folder, "korg-dw8000-bank-a.syx"), "rb").read())
               if m[1] == 0x42 and m[4] == 0x40][0][5:-1]
    t = "Korg DW-8000 programs"
    for name, k in [("Osc1Octave", 0), ("Osc1Waveform", 1), ("Osc1Level", 2), ("Osc2Octave", 7),
                    ("Osc2Waveform", 8), ("Osc2Level", 9), ("Interval", 10), ("Detune", 11),
                    ("NoiseLevel", 12), ("Cutoff", 15), ("Resonance", 16), ("EGIntensity", 19),
                    ("DelayTime", 41), ("DelayFeedback", 43), ("DelayEffectLevel", 46), ("Portamento", 47)]:
        out(t, name, program[k])


def main():
    folder = sys.argv[1]
    for read in (dx7, d50, prophet08, m1, jx8p, dw8000):
        read(folder)


if __name__ == "__main__":
    main()
