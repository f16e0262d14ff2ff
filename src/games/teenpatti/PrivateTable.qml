// A private or custom table: the same, with the invitation.
import Gamehall.TeenPatti

TeenPattiTable { invites: true }
